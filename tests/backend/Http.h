// A plain blocking HTTP client for the backend's tests.
#pragma once

#include <map>
#include <string>

namespace tests {

struct Fetched {
  /// 0 when no reply came; `error` then says why.
  int status = 0;
  std::string body;
  std::string contentType;
  std::string error;
};

struct FetchOptions {
  std::string method = "GET";
  std::string body;
  std::map<std::string, std::string> headers;
  /// The one authority that https trusts.
  std::string caFile;
  long timeoutMilliseconds = 10000;
  /// Sends "/../" as it stands, where a client would tidy it away.
  bool pathAsIs = false;
};

Fetched Fetch(const std::string& url, const FetchOptions& options = {});

/// A POST of a JSON body, as the game sends it.
Fetched Post(const std::string& url, const std::string& body);

}  // namespace tests
