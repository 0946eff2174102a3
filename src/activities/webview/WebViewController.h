// The mini-games in the web view: the page and its reward turns as the backend configures them, how many
// turns are left today, the claims of turns whose countdown the page has finished, and the time spent on
// the page, which is reported when it is left or the app is paused.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "activities/webview/WebViewRecords.h"
#include "app/Singleton.h"
#include "engine/task/Lifetime.h"
#include "engine/task/Task.h"

namespace net {
class InternalWebRequestFailureEventArgs;
class InternalWebRequestSuccessEventArgs;
}  // namespace net

namespace activities {

class WebViewController final : public app::Singleton<WebViewController> {
 public:
  static constexpr const char* kConfigPath = "webview/get_webview_config";
  static constexpr const char* kRewardPath = "webview/report_webview_award";
  static constexpr const char* kTimePath = "webview/report_webview_time";
  /// The home screen's music, which plays again when the page is left.
  static constexpr int kHomeMusic = 2;

  /// The turns left today, as the login reports them.
  void SetRemainingRewardCount(int count) { m_RemainingRewardCount = count; }
  int remaining_reward_count() const { return m_RemainingRewardCount; }
  int RemainingRewardCount() const { return m_RemainingRewardCount; }

  /// The latest accepted configuration; empty until one came.
  const std::optional<activities::WebViewConfig>& GetWebViewConfig() const { return m_WebViewConfig; }
  /// The message of the last refused configuration; empty when none came.
  const std::string& RefusalMessage() const { return m_RefusalMessage; }

  /// Asks for the configuration; `callback` hears true once an accepted reply is stored, false for a
  /// refusal or a transport failure, after which the earlier configuration stays.
  void RequestWebviewConfig(std::function<void(bool)> callback);

  /// Opens the page over the game, and stops the music; without a configuration nothing opens.
  void OpenWebViewForm();
  /// Leaves the page: the back button and the back key.
  void CloseWebViewForm();

  /// Claims the next turn of the day. `index` is the page's own count, which the claim does not carry.
  void RequestWebviewReward(int index);
  /// Reports seconds spent on the page; nothing is sent for 0.
  void RequestWebviewTime(int webview_time);
  void StartBrowsingTime();
  void StopBrowsingTime();
  /// Reports the seconds counted since the timer started or since the last report.
  void ReportProgress();
  bool IsTimerRunning() const { return m_TimerRunning; }
  float ThisTimeElapsed() const { return m_ThisTimeElapsed; }

  /// The turns still open today, the earliest first, as the page's queue: [{"reward": 200, "duration": 60}].
  std::string GetCurrentRewardList(const std::vector<EachRoundRewardData>& list) const;

  void Destroy() override;

 private:
  friend class app::Singleton<WebViewController>;
  WebViewController();

  void OnWebRequestSuccess(const net::InternalWebRequestSuccessEventArgs& event);
  void OnWebRequestFailure(const net::InternalWebRequestFailureEventArgs& event);
  void OnConfigReply(const std::string& text);
  void OnRewardReply(int serialId, const std::string& text);
  void OnAcrossDays();
  engine::Task<> BrowsingLoop();

  std::optional<int> m_WebViewFormSerialid;
  int m_WebViewConfigSerialid = 0;
  std::function<void(bool)> m_WebViewConfigCallback;
  int m_WebViewRewardSerialid = 0;
  /// Every claim that is sent and not yet answered. An accepted claim is credited even when a newer one
  /// overtook it, since the backend has granted its gold; each is credited once.
  std::set<int> m_PendingRewardSerialids;
  std::optional<activities::WebViewConfig> m_WebViewConfig;
  std::string m_RefusalMessage;
  int m_RemainingRewardCount = 0;
  float m_ThisTimeElapsed = 0;
  bool m_TimerRunning = false;

  engine::Lifetime m_Life;
  engine::Lifetime m_Requests;
  engine::Lifetime m_Timer;
};

}  // namespace activities
