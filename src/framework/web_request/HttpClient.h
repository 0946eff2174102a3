// HTTP transfers on one thread: they start as they are added, advance whenever Poll or WaitForTraffic runs,
// and report only from Poll.
// The web-request queue and the downloads each keep one. Main thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework {

struct HttpRequest {
  std::string uri;
  /// A POST of these bytes; none for a GET.
  std::optional<std::string> postData;
  std::vector<std::string> headers;  ///< "Name: value"
  /// The transfer fails with "Timeout" once this many seconds of Poll's clock have passed, counted from
  /// its first Poll, or from the last byte that arrived when `idleTimeout` is set.
  double timeoutSeconds = 15;
  bool idleTimeout = false;
  std::size_t maxLength = 0;  ///< Of the reply's body; 0 for no limit.
  /// From Poll, whenever more of the body has arrived.
  std::function<void(std::size_t currentLength)> onProgress;
};

/// A transport failure, a status outside 200 to 299, or the time-out.
struct HttpResult {
  bool succeeded = false;
  long status = 0;
  std::string body;
  std::string errorMessage;
};

class HttpClient {
 public:
  using Finished = std::function<void(HttpResult result)>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// Answers an id for Cancel. `finished` is called from a later Poll, unless the transfer is cancelled.
  int Add(HttpRequest request, Finished finished);
  void Cancel(int id);
  void CancelAll();
  std::size_t PendingCount() const { return m_Transfers.size(); }
  bool IsPending(int id) const { return m_Transfers.contains(id); }

  /// Moves the transfers on without blocking, fails those past their time-out, and reports what has ended.
  /// `now` is in seconds of the game's real time.
  void Poll(double now);

  /// Blocks until every transfer has ended, or has been waited for `patienceSeconds` of wall time in all.
  void WaitForTraffic(double patienceSeconds);

 private:
  struct Transfer;

  void Perform();
  void Finish(Transfer& transfer, HttpResult result);

  void* m_Multi = nullptr;
  std::map<int, std::unique_ptr<Transfer>> m_Transfers;
  int m_LastId = 0;
};

}  // namespace framework
