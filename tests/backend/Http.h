// A plain blocking HTTP client for the backend's tests.
#pragma once

#include <map>
#include <memory>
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

/// Keeps its connection open from one request to the next, as the game's client does.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();

  Fetched Fetch(const std::string& url, const FetchOptions& options = {});
  /// How many connections the last request opened: 0 when it went on the one before.
  long NewConnections() const;

 private:
  struct Handle;
  std::unique_ptr<Handle> m_Handle;
};

/// On a connection of its own.
Fetched Fetch(const std::string& url, const FetchOptions& options = {});

/// A POST of a JSON body, as the game sends it.
Fetched Post(const std::string& url, const std::string& body);

}  // namespace tests
