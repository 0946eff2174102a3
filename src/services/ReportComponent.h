// Turns the revenue of every ad that was shown into an event report for the game backend and, in the same
// call, into an ad-revenue record for the attribution SDK. Reports wait in a queue until a reporter is
// installed (the login step installs one), then go out at once, oldest first. The reporter and the queue
// are kept for the process, across soft restarts.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "framework/FrameworkComponent.h"
#include "platform/AdMediationSdk.h"
#include "services/ReportEvent.h"
#include "services/ReportEventType.h"

namespace core {
struct Culture;
}

namespace services {

/// The "revenue" text of a report: at most 15 significant digits, the exponent form (9.99E-05) below
/// 0.0001, and the culture's decimal separator.
std::string RevenueText(double revenue, const core::Culture& culture);

class ReportComponent final : public framework::FrameworkComponent {
 public:
  /// The component on the extension object; an error when there is none.
  static ReportComponent& Find();

  void CreateADSReport(ReportEventType adSpace, const platform::AdInfo& info);

  /// Installs an HttpReporter; the login step calls it.
  static void HttpReportInitialize();
  /// Installs any reporter and sends what waited for one.
  static void Initialize(std::shared_ptr<IReporter> reporter);

  static void AddReport(std::shared_ptr<ReportEvent> reportEvent);
  /// Hands every queued report to the reporter; without one they stay queued.
  static void SendReport();

  static bool HasReporter() { return m_reporter != nullptr; }
  static std::size_t QueuedCount() { return m_eventQueue.size(); }
  /// Forgets the reporter and the queue, as at the start of the process.
  static void ResetForProcess();

 private:
  inline static std::shared_ptr<IReporter> m_reporter;
  inline static std::deque<std::shared_ptr<ReportEvent>> m_eventQueue;
};

}  // namespace services
