/*
 * Talks to the backend about the web-view mini-games and keeps what it answers. Requests run as
 * coroutines that yield a serial id; the replies come back separately as success or failure
 * events, and the id stored at sending decides which handler takes them. An accepted configuration
 * must be stored before the form can open, and its list together with the remaining count decides
 * which turns the page is given. A one-second loop counts browsing time, which stays readable
 * after the loop is stopped so that it can still be reported.
 */
#include "activities/webview/WebViewController.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "app/UGFExtension.h"
#include "app/events/NotifyRefreshAcrossDays.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "data/SoundExtension.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/InternalWebRequestEvents.h"
#include "net/ReadReply.h"
#include "net/ReplyListeners.h"
#include "net/WebRequestExtension.h"
#include "net/WebResponse.h"
#include "services/WebViewComponent.h"
#include "ui/UGuiForm.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace activities {
namespace {

constexpr double kBrowsingTick = 1;

int UserId() {
  return data::DataUserInfoManager::Instance().User().UserID;
}

/// Sends one request and hands its serial id over, if the owner is still there by then.
engine::Task<> Send(std::function<engine::Task<int>()> request, std::function<void(int)> sent) {
  // request is a by-value coroutine parameter, so the closure and the arguments it captured live
  // in the coroutine frame until the await is over.
  engine::Task<int> queued = request();
  const int serialId = co_await queued;
  sent(serialId);
}

}  // namespace

// Both kinds of subscription are held by m_Life and call into this object, so they must end before
// it does; Destroy sees to that.
WebViewController::WebViewController() {
  auto& events = framework::Events();
  net::HoldReplyListeners(m_Life, *this, &WebViewController::OnWebRequestSuccess,
                          &WebViewController::OnWebRequestFailure);
  m_Life.Hold(events.Subscribe<app::NotifyRefreshAcrossDays>([this] { OnAcrossDays(); }));
}

// The loop, the requests and the subscriptions all capture this, so all three end before the
// singleton itself is destroyed.
void WebViewController::Destroy() {
  m_Timer.End();
  m_Requests.End();
  m_Life.End();
  app::Singleton<WebViewController>::Destroy();
}

void WebViewController::RequestWebviewConfig(std::function<void(bool)> callback) {
  std::vector<std::any> args{std::string(kConfigPath), UserId()};
  m_Requests.Run(Send(
      [args = std::move(args), this]() mutable {
        return net::WebRequestExtension::Request<WebViewConfigRequest>(std::move(args), this);
      },
      [this, callback = std::move(callback)](int serialId) mutable {
        // Only the newest configuration request is tracked: id and callback are replaced together,
        // and a reply to an earlier request then matches neither branch of OnWebRequestSuccess.
        m_WebViewConfigSerialid = serialId;
        m_WebViewConfigCallback = std::move(callback);
      }));
}

void WebViewController::RequestWebviewReward(int /*index*/) {
  const int total = m_WebViewConfig ? static_cast<int>(m_WebViewConfig->minigame_config_list.size())
                                    : m_RemainingRewardCount;
  // The claim carries the 1-based number of the turn: with 10 turns configured and 7 left it is 10
  // - 7 + 1 = 4. Without a configuration total equals the remaining count, which gives 1.
  const int rewardCount = total - m_RemainingRewardCount + 1;
  std::vector<std::any> args{std::string(kRewardPath), UserId(), rewardCount};
  m_Requests.Run(Send(
      [args = std::move(args), this]() mutable {
        return net::WebRequestExtension::Request<WebViewRewardRequest>(std::move(args), this);
      },
      [this](int serialId) {
        m_WebViewRewardSerialid = serialId;
        m_PendingRewardSerialids.insert(serialId);
      }));
}

void WebViewController::RequestWebviewTime(int webview_time) {
  if (webview_time == 0) return;
  std::vector<std::any> args{std::string(kTimePath), UserId(), webview_time};
  // The counter returns to 0 once the request has its serial id, without waiting for the reply, so
  // a further report sends nothing until new seconds are counted.
  m_Requests.Run(Send(
      [args = std::move(args), this]() mutable {
        return net::WebRequestExtension::Request<WebViewTimeRequest>(std::move(args), this);
      },
      [this](int /*serialId*/) { m_ThisTimeElapsed = 0; }));
}

void WebViewController::ReportProgress() {
  RequestWebviewTime(static_cast<int>(m_ThisTimeElapsed));
}

void WebViewController::OnWebRequestSuccess(const net::InternalWebRequestSuccessEventArgs& event) {
  // The events reach every listener; the requests above pass this as user data, which singles out
  // the controller's own.
  if (event.UserData != this) return;
  if (event.SerialId == m_WebViewConfigSerialid) {
    OnConfigReply(event.GetWebResponseBytes());
  } else if (m_PendingRewardSerialids.contains(event.SerialId)) {
    OnRewardReply(event.SerialId, event.GetWebResponseBytes());
  }
}

void WebViewController::OnConfigReply(const std::string& text) {
  auto reply = net::ReadReply<WebViewConfigResultData>(kConfigPath, text);
  // Transport success is not enough: the text must parse, carry code 0 and contain data. An
  // unreadable reply leaves the earlier refusal message as it was.
  const bool accepted = reply && reply->code == 0 && reply->data;
  if (accepted) {
    m_WebViewConfig = std::move(*reply->data);
    m_RefusalMessage.clear();
  } else if (reply) {
    m_RefusalMessage = reply->msg;
    core::Log::Warning("{0} refused with code {1}: {2}", kConfigPath, reply->code, reply->msg);
  }
  // The member is emptied before the call, so the callback runs once and may itself start a new
  // configuration request without its successor being wiped.
  if (auto callback = std::exchange(m_WebViewConfigCallback, nullptr)) callback(accepted);
}

void WebViewController::OnRewardReply(int serialId, const std::string& text) {
  // Removed before the reply is judged, so a refused claim does not stay pending and a repeated
  // event with this id is no longer matched.
  m_PendingRewardSerialids.erase(serialId);
  const auto reply = net::ReadReply<WebViewRewardResultData>(kRewardPath, text);
  if (!reply || reply->code != 0 || !reply->data) return;
  // An older claim that was accepted after a newer one went out still counts, but cannot raise the count.
  const int remaining = reply->data->remaining_reward_count;
  // If the newer claim has already set 5 and the older one then answers 6, min(5, 6) keeps 5; the
  // gold below is added in either case.
  m_RemainingRewardCount =
      serialId == m_WebViewRewardSerialid ? remaining : std::min(m_RemainingRewardCount, remaining);
  data::DataUserInfoManager::Instance().User().AddUserRewardInfo(reply->data->reward_gold);
}

void WebViewController::OnWebRequestFailure(const net::InternalWebRequestFailureEventArgs& event) {
  if (event.UserData != this) return;
  core::Log::Warning("Webview OnWebRequestFailure ne.SerialId : {0}, m_WebViewConfigSerialid : {1}",
                     event.SerialId, m_WebViewConfigSerialid);
  m_PendingRewardSerialids.erase(event.SerialId);
  // A failed claim or time report has no caller waiting, so only a failed configuration request
  // goes on to the callback.
  if (event.SerialId != m_WebViewConfigSerialid) return;
  if (auto callback = std::exchange(m_WebViewConfigCallback, nullptr)) callback(false);
}

void WebViewController::OnAcrossDays() {
  RequestWebviewConfig([this](bool accepted) {
    if (!accepted || !m_WebViewConfig) return;
    // A new day opens all turns again. This must precede GetCurrentRewardList below, which skips
    // turns according to this count.
    m_RemainingRewardCount = static_cast<int>(m_WebViewConfig->minigame_config_list.size());
    auto* ui = framework::Framework::Find<framework::UIComponent>();
    if (!ui || !ui::UIExtension::HasUIForm(*ui, ui::UIFormId::WebViewForm)) return;
    if (auto* webView = app::UGFExtension::WebView()) {
      webView->android_webview_setRewardQueueFromJson(
          GetCurrentRewardList(m_WebViewConfig->minigame_config_list));
    }
  });
}

std::string WebViewController::GetCurrentRewardList(const std::vector<EachRoundRewardData>& list) const {
  const int total = static_cast<int>(list.size());
  // With 5 turns and 2 left, 3 are skipped and entries 3 and 4 are written. A count larger than
  // the list would give a negative start, which max turns into 0.
  const int skipped = std::max(total - m_RemainingRewardCount, 0);
  std::string json = "[";
  for (int index = skipped; index < total; ++index) {
    const EachRoundRewardData& turn = list[static_cast<std::size_t>(index)];
    // Longer than the opening bracket means an entry is already there. With no turns left the loop
    // does not run and the result is [].
    if (json.size() > 1) json += ',';
    json += fmt::format(R"({{"reward":{0},"duration":{1}}})", turn.reward_gold.num.ToString(),
                        turn.turn_around_time);
  }
  return json + "]";
}

void WebViewController::OpenWebViewForm() {
  if (!m_WebViewConfig) {
    core::Log::Error("Webview config is null");
    return;
  }
  auto& ui = framework::Framework::Get<framework::UIComponent>();
  m_WebViewFormSerialid = ui::UIExtension::OpenUIForm(ui, ui::UIFormId::WebViewForm, *m_WebViewConfig);
  if (auto* sound = framework::Framework::Find<framework::SoundComponent>())
    data::SoundExtension::StopMusic(*sound);
}

void WebViewController::CloseWebViewForm() {
  // Stopped first, so the count is final when the closing form reports it in OnClose; stopping
  // does not clear it.
  StopBrowsingTime();
  auto& ui = framework::Framework::Get<framework::UIComponent>();
  // The page's form is single: the one opened here, if it is still open, is the open form 111.
  if (ui::UGuiForm* form = ui::UIExtension::GetUIForm(ui, ui::UIFormId::WebViewForm)) {
    ui::UIExtension::CloseUIForm(ui, *form);
  }
  m_WebViewFormSerialid.reset();
  if (auto* sound = framework::Framework::Find<framework::SoundComponent>()) {
    data::SoundExtension::PlayMusic(*sound, kHomeMusic);
  }
}

void WebViewController::StartBrowsingTime() {
  // A page start that comes while the timer runs must not set the count back to 0.
  if (m_TimerRunning) return;
  m_Timer.End();
  m_ThisTimeElapsed = 0;
  m_TimerRunning = true;
  m_Timer.Run(BrowsingLoop());
}

engine::Task<> WebViewController::BrowsingLoop() {
  while (m_TimerRunning) {
    co_await engine::Delay(kBrowsingTick);
    // A second counts only when its delay has run out, so leaving after 3.7 seconds reports 3.
    m_ThisTimeElapsed += 1;
  }
}

void WebViewController::StopBrowsingTime() {
  m_TimerRunning = false;
  m_Timer.End();
}

}  // namespace activities
