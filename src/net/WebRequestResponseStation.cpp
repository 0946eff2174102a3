/*
 * Turns the queue's raw outcomes into the events that requesters listen for. The attempts of one
 * request are tied together by originSerialId: requesters hear that first id whichever attempt
 * ended the request, and the records of all its attempts go together. A failure below the limit
 * starts Retry, which waits, sends again and carries the origin and the count over to the new
 * record.
 */
#include "net/WebRequestResponseStation.h"

#include <exception>
#include <vector>

#include "core/Log.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/web_request/WebRequestComponent.h"
#include "net/InternalWebRequestEvents.h"
#include "net/WebRequestExtension.h"

namespace net {

void WebRequestResponseStation::OnCreate() {
  Life().Hold(framework::Events().Subscribe<framework::WebRequestSucceeded>(
      [this](const framework::WebRequestSucceeded& success) { OnWebRequestSuccess(success); }));
  Life().Hold(framework::Events().Subscribe<framework::WebRequestFailed>(
      [this](const framework::WebRequestFailed& failure) { OnWebRequestFailure(failure); }));
}

void WebRequestResponseStation::OnShutdown() {
  // Nothing that was queued in this run answers any more, and the next run counts its serial ids from 1
  // again: records left over would only be mistaken for its requests.
  WebRequestExtension::m_RequestParamsDict.clear();
}

bool WebRequestResponseStation::IsSkipWhiteList(const framework::WebRequestFailed& failure) {
  // Without a context no request of the pipeline was ever made.
  if (!WebRequestExtension::HasContext()) return false;
  // The full address is compared, so a report sent with anything after its path would be retried
  // like other requests.
  return failure.uri == framework::JoinPath(WebRequestExtension::Context().BaseUrl(), kReportPath);
}

void WebRequestResponseStation::RemoveWebRequestParams(int serialId) {
  const RequestParams* record = WebRequestExtension::FindWebRequestParams(serialId);
  if (!record) return;
  const int origin = record->originSerialId;
  // The ids are gathered first, since erasing inside the loop would invalidate its iterator. With
  // attempts 4, 7 and 9, all of origin 4, a success of 9 removes all three.
  std::vector<int> attempts;
  for (const auto& [id, params] : WebRequestExtension::m_RequestParamsDict) {
    if (params.originSerialId == origin) attempts.push_back(id);
  }
  for (const int id : attempts) WebRequestExtension::RemoveWebRequestParams(id);
}

void WebRequestResponseStation::OnWebRequestSuccess(const framework::WebRequestSucceeded& success) {
  const RequestParams* record = WebRequestExtension::FindWebRequestParams(success.SerialId);
  if (!record) {
    core::Log::Error("WebRequestResponseStation OnWebRequestSuccess not found request params, serialId: {0}",
                     success.SerialId);
    return;
  }
  // The event is built from the record, so the removal has to come after it.
  framework::Events().Fire(
      this, InternalWebRequestSuccessEventArgs::Create(record->originSerialId, success.uri,
                                                       success.responseBytes, record->m_UserData));
  RemoveWebRequestParams(success.SerialId);
}

void WebRequestResponseStation::OnWebRequestFailure(const framework::WebRequestFailed& failure) {
  if (IsSkipWhiteList(failure)) {
    RemoveWebRequestParams(failure.SerialId);
    return;
  }
  RequestParams* record = WebRequestExtension::FindWebRequestParams(failure.SerialId);
  if (!record) return;
  // The count is 0, 1 and 2 at the first three failures, which are retried; at the fourth it is 3
  // and the request is given up.
  if (record->m_RetryCount < kMaxRetryCount) {
    ++record->m_RetryCount;
    Life().Run(Retry(failure.SerialId));
    return;
  }
  // Copied out because the removal below destroys the record they come from.
  const int origin = record->originSerialId;
  framework::UserData userData = record->m_UserData;
  RemoveWebRequestParams(failure.SerialId);
  framework::Events().Fire(
      this, InternalWebRequestFailureEventArgs::Create(origin, failure.uri, failure.errorMessage, userData));
  ShowRetryForm();
}

engine::Task<> WebRequestResponseStation::Retry(int serialId) {
  // Ends with the station, so that a soft restart during the delay sends nothing into the next run.
  co_await engine::Delay(kRetryDelaySeconds);
  const RequestParams* record = WebRequestExtension::FindWebRequestParams(serialId);
  if (!record) co_return;
  // A copy, since the record may be removed while Request waits.
  const RequestParams attempt = *record;
  const int retried = co_await WebRequestExtension::Request(*attempt.m_RequestType, attempt.m_RequestParams,
                                                            attempt.m_UserData, attempt.m_Nonce);
  // Send stored the new attempt as its own origin with a count of 0. Without these two values each
  // resend would start counting again, and requesters would be told an id they never received.
  if (RequestParams* next = WebRequestExtension::FindWebRequestParams(retried)) {
    next->originSerialId = attempt.originSerialId;
    next->m_RetryCount = attempt.m_RetryCount;
  }
}

// An error here is logged and goes no further; the failure event has been fired by then.
void WebRequestResponseStation::ShowRetryForm() {
  try {
    framework::Framework::Get<framework::WebRequestComponent>().RetryForm().Show();
  } catch (const std::exception& error) {
    core::Log::Error("The retry form cannot be shown: {0}", error.what());
  }
}

}  // namespace net
