/*
 * Builds an event for each ad revenue, queues it and passes the same revenue to the attribution
 * SDK. AddReport and Initialize both end in SendReport, so a report leaves at once when a reporter
 * exists, and otherwise when one is installed. The static queue and reporter are shared by all
 * callers.
 */
#include "services/ReportComponent.h"

#include <cstdio>

#include "core/Culture.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/reference/ReferencePool.h"
#include "platform/Platform.h"
#include "services/HttpReporter.h"

namespace services {
namespace {

constexpr const char* kUsDollars = "USD";

}  // namespace

std::string RevenueText(double revenue, const core::Culture& culture) {
  char text[64];
  // 0.5 gives "0.5", or "0,5" where the culture uses a comma; 0.0000999 gives "9.99E-05".
  std::snprintf(text, sizeof text, "%.15G", revenue);
  std::string result(text);
  for (char& c : result) {
    if (c == '.') c = culture.decimalSeparator;
  }
  return result;
}

ReportComponent& ReportComponent::Find() {
  return framework::Framework::Get<ReportComponent>();
}

void ReportComponent::CreateADSReport(ReportEventType adSpace, const platform::AdInfo& info) {
  auto reportEvent = framework::ReferencePool::Acquire<ReportEvent>();
  reportEvent->EventType = ReportEvent::kAdRevenue;
  // Read when the event is made, because the event may wait in the queue and the current user
  // could differ by then.
  reportEvent->userId = data::DataUserInfoManager::CurrentUserId();
  reportEvent->Data["revenue"] = core::Json(RevenueText(info.revenue, core::Culture::Current()));
  reportEvent->Data["ad_space"] = core::Json(static_cast<int>(adSpace));
  AddReport(std::move(reportEvent));

  // Goes to the SDK whether or not a reporter is installed, with the revenue as a number rather
  // than the culture's text.
  platform::AdRevenueRecord record;
  record.source = platform::AttributionSdk::kAdMediationSource;
  record.revenue = info.revenue;
  record.currency = kUsDollars;
  record.network = info.networkName;
  record.unit = info.adUnitId;
  record.placement = info.placement;
  platform::Platform::Attribution().TrackAdRevenue(record);
}

void ReportComponent::HttpReportInitialize() {
  Initialize(std::make_shared<HttpReporter>());
}

void ReportComponent::Initialize(std::shared_ptr<IReporter> reporter) {
  m_reporter = std::move(reporter);
  SendReport();
}

void ReportComponent::AddReport(std::shared_ptr<ReportEvent> reportEvent) {
  m_eventQueue.push_back(std::move(reportEvent));
  SendReport();
}

void ReportComponent::SendReport() {
  if (!m_reporter) {
    if (!m_eventQueue.empty()) {
      core::Log::Warning("{0} reports wait for a reporter.", m_eventQueue.size());
    }
    return;
  }
  while (!m_eventQueue.empty()) {
    // Taken off the queue before Report runs, so a reporter that adds a report finds the queue
    // consistent. If Report throws, this event is gone and the later ones stay queued.
    const std::shared_ptr<ReportEvent> next = std::move(m_eventQueue.front());
    m_eventQueue.pop_front();
    m_reporter->Report(*next);
  }
}

void ReportComponent::ResetForProcess() {
  m_reporter.reset();
  m_eventQueue.clear();
}

}  // namespace services
