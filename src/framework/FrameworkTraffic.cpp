// Kept apart from Framework.cpp, so that a program without the traffic components links without them.
#include <algorithm>
#include <chrono>

#include "framework/Framework.h"
#include "framework/download/DownloadComponent.h"
#include "framework/web_request/WebRequestComponent.h"

namespace framework {

void Framework::WaitForTraffic(double patienceSeconds) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const auto left = [&] {
    return std::max(0.0, patienceSeconds - std::chrono::duration<double>(Clock::now() - start).count());
  };
  if (auto* webRequest = Find<WebRequestComponent>()) webRequest->WaitForTraffic(left());
  if (auto* download = Find<DownloadComponent>()) download->WaitForTraffic(left());
}

}  // namespace framework
