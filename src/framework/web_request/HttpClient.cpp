#include "framework/web_request/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>

#include "core/Log.h"
#include "engine/task/Guarded.h"
#include "framework/Framework.h"

namespace framework {
namespace {

/// How long one wait for traffic sleeps at most before it looks at the time again.
constexpr int kPollMilliseconds = 50;

CURLM* Multi(void* multi) {
  return static_cast<CURLM*>(multi);
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw std::runtime_error("libcurl does not start.");
  });
}

}  // namespace

struct HttpClient::Transfer {
  int id = 0;
  HttpRequest request;
  Finished finished;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool tooLong = false;
  std::optional<double> started;
  double lastActivity = 0;
  std::size_t reportedLength = 0;
  double waitedSeconds = 0;
  std::optional<HttpResult> result;  ///< Ended, to be reported by the next Poll.

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const std::size_t length = size * count;
    if (transfer.request.maxLength && transfer.body.size() + length > transfer.request.maxLength) {
      transfer.tooLong = true;
      return 0;
    }
    transfer.body.append(data, length);
    return length;
  }
};

HttpClient::HttpClient() {
  InitCurlOnce();
  m_Multi = curl_multi_init();
  if (!m_Multi) throw std::runtime_error("libcurl cannot make a transfer queue.");
}

HttpClient::~HttpClient() {
  CancelAll();
  curl_multi_cleanup(Multi(m_Multi));
}

int HttpClient::Add(HttpRequest request, Finished finished) {
  auto transfer = std::make_unique<Transfer>();
  Transfer& t = *transfer;
  t.id = ++m_LastId;
  t.request = std::move(request);
  t.finished = std::move(finished);
  t.easy = curl_easy_init();
  if (!t.easy) throw std::runtime_error("libcurl cannot make a transfer.");

  CURL* easy = t.easy;
  curl_easy_setopt(easy, CURLOPT_URL, t.request.uri.c_str());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  const std::string& caFile = Framework::Options().caFile;
  if (!caFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  for (const std::string& header : t.request.headers) {
    curl_slist* extended = curl_slist_append(t.headers, header.c_str());
    if (!extended) throw std::bad_alloc();
    t.headers = extended;
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
  if (t.request.postData) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.postData->size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.request.postData->data());
  }
  if (curl_multi_add_handle(Multi(m_Multi), easy) != CURLM_OK) {
    throw std::runtime_error("libcurl does not take the transfer.");
  }
  const int id = t.id;
  m_Transfers.emplace(id, std::move(transfer));
  // Sent now, not at the next Poll: a reply that comes within the frame is then there at the next one.
  Perform();
  return id;
}

void HttpClient::Cancel(int id) {
  const auto found = m_Transfers.find(id);
  if (found == m_Transfers.end()) return;
  curl_multi_remove_handle(Multi(m_Multi), found->second->easy);
  m_Transfers.erase(found);
}

void HttpClient::CancelAll() {
  for (const auto& [id, transfer] : m_Transfers) curl_multi_remove_handle(Multi(m_Multi), transfer->easy);
  m_Transfers.clear();
}

void HttpClient::Perform() {
  int running = 0;
  curl_multi_perform(Multi(m_Multi), &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(m_Multi), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (!transfer) continue;
    HttpResult result;
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &result.status);
    if (message->data.result != CURLE_OK) {
      result.errorMessage =
          transfer->tooLong ? fmt::format("The reply is longer than {} bytes.", transfer->request.maxLength)
          : transfer->errorBuffer[0] ? std::string(transfer->errorBuffer)
                                     : std::string(curl_easy_strerror(message->data.result));
    } else if (result.status < 200 || result.status > 299) {
      result.errorMessage = fmt::format("HTTP status {}", result.status);
    } else {
      result.succeeded = true;
    }
    result.body = std::move(transfer->body);
    curl_multi_remove_handle(Multi(m_Multi), message->easy_handle);
    transfer->result = std::move(result);
  }
}

void HttpClient::Poll(double now) {
  Perform();
  std::vector<int> ids;
  ids.reserve(m_Transfers.size());
  for (const auto& [id, transfer] : m_Transfers) ids.push_back(id);

  for (const int id : ids) {
    const auto found = m_Transfers.find(id);
    if (found == m_Transfers.end()) continue;  // cancelled by a callback
    Transfer& t = *found->second;
    if (!t.started) t.started = t.lastActivity = now;

    if (!t.result) {
      const std::size_t length = t.body.size();
      if (length != t.reportedLength) {
        t.reportedLength = length;
        t.lastActivity = now;
        if (t.request.onProgress) {
          engine::Guarded("a transfer's progress", [&] { t.request.onProgress(length); });
          if (!m_Transfers.contains(id)) continue;
        }
      }
      const double since = t.request.idleTimeout ? t.lastActivity : *t.started;
      if (t.request.timeoutSeconds <= 0 || now - since < t.request.timeoutSeconds) continue;
      curl_multi_remove_handle(Multi(m_Multi), t.easy);
      t.result = HttpResult{.errorMessage = "Timeout"};
    }

    Finished finished = std::move(t.finished);
    HttpResult result = std::move(*t.result);
    m_Transfers.erase(found);
    if (finished) engine::Guarded("a transfer's end", [&] { finished(std::move(result)); });
  }
}

void HttpClient::WaitForTraffic(double patienceSeconds) {
  using WallClock = std::chrono::steady_clock;
  auto last = WallClock::now();
  for (;;) {
    Perform();
    const auto now = WallClock::now();
    const double passed = std::chrono::duration<double>(now - last).count();
    last = now;
    bool waiting = false;
    for (const auto& [id, transfer] : m_Transfers) {
      if (transfer->result) continue;
      transfer->waitedSeconds += passed;
      waiting = waiting || transfer->waitedSeconds < patienceSeconds;
    }
    if (!waiting) return;
    curl_multi_poll(Multi(m_Multi), nullptr, 0, kPollMilliseconds, nullptr);
  }
}

}  // namespace framework
