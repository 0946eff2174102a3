#include "tests/backend/Http.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/core.h>

namespace tests {
namespace {

std::size_t Append(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

}  // namespace

struct HttpClient::Handle {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl{curl_easy_init(), curl_easy_cleanup};
};

HttpClient::HttpClient() : m_Handle(std::make_unique<Handle>()) {}

HttpClient::~HttpClient() = default;

long HttpClient::NewConnections() const {
  long count = 0;
  curl_easy_getinfo(m_Handle->curl.get(), CURLINFO_NUM_CONNECTS, &count);
  return count;
}

Fetched HttpClient::Fetch(const std::string& url, const FetchOptions& options) {
  auto& curl = m_Handle->curl;
  curl_easy_reset(curl.get());
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : options.headers)
    headers = curl_slist_append(headers, fmt::format("{0}: {1}", name, value).c_str());
  const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);

  Fetched fetched;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, options.method.c_str());
  if (options.method == "POST") {
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, options.body.data());
    curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body.size()));
  }
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &fetched.body);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, options.timeoutMilliseconds);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  // A server that ignores "Expect: 100-continue" then fails the request rather than slowing it.
  curl_easy_setopt(curl.get(), CURLOPT_EXPECT_100_TIMEOUT_MS, 60000L);
  curl_easy_setopt(curl.get(), CURLOPT_PATH_AS_IS, options.pathAsIs ? 1L : 0L);
  if (!options.caFile.empty()) curl_easy_setopt(curl.get(), CURLOPT_CAINFO, options.caFile.c_str());

  const CURLcode result = curl_easy_perform(curl.get());
  if (result != CURLE_OK) {
    fetched.error = curl_easy_strerror(result);
    fetched.body.clear();
    return fetched;
  }
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  fetched.status = static_cast<int>(status);
  char* contentType = nullptr;
  curl_easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &contentType);
  if (contentType) fetched.contentType = contentType;
  return fetched;
}

Fetched Fetch(const std::string& url, const FetchOptions& options) {
  return HttpClient().Fetch(url, options);
}

Fetched Post(const std::string& url, const std::string& body) {
  return Fetch(url, {.method = "POST", .body = body, .headers = {{"Content-Type", "application/json"}}});
}

}  // namespace tests
