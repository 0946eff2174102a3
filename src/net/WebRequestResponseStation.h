// Stands between the framework's request queue and the game's requesters: a reply becomes an
// InternalWebRequestSuccessEventArgs; a transport failure is retried three times, 500 ms apart, and the
// fourth becomes an InternalWebRequestFailureEventArgs and the retry form, which offers a restart.
// Failed event reports are dropped without a word. It lies in the launcher scene, beside the framework.
#pragma once

#include <string>

#include "engine/task/Task.h"
#include "framework/FrameworkComponent.h"
#include "framework/web_request/WebRequestEvents.h"

namespace net {

class WebRequestResponseStation final : public framework::FrameworkComponent {
 public:
  static constexpr int kMaxRetryCount = 3;
  static constexpr double kRetryDelaySeconds = 0.5;
  static constexpr const char* kReportPath = "feature/report";

  /// Whether the failed request was an event report, which is never retried.
  static bool IsSkipWhiteList(const framework::WebRequestFailed& failure);
  /// Removes the records of every attempt of the request stored under `serialId`.
  static void RemoveWebRequestParams(int serialId);

 private:
  void OnCreate() override;
  void OnShutdown() override;

  void OnWebRequestSuccess(const framework::WebRequestSucceeded& success);
  void OnWebRequestFailure(const framework::WebRequestFailed& failure);
  engine::Task<> Retry(int serialId);
  void ShowRetryForm();
};

}  // namespace net
