/*
 * Logs the device in and spreads the reply over the player data and the services. Entering
 * subscribes to the web request events and sends the login; the reply handler then retries, stops
 * start-up or hands the data out, and raises isLogin last. OnUpdate polls that flag, because the
 * state machine needed for the change is passed to OnUpdate and not to the handler. Requests carry
 * the procedure as user data, by which both handlers ignore replies meant for others.
 */
#include "app/procedure/ProcedureLogin.h"

#include <string>

#include "activities/webview/WebViewController.h"
#include "app/Constant.h"
#include "app/UGF.h"
#include "app/boot/UIInitForm.h"
#include "app/procedure/LoginRequest.h"
#include "app/procedure/ProcedureScoket.h"
#include "app/procedure/StartupDeadEnd.h"
#include "cashout/LuckyWithdrawController.h"
#include "core/Log.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "framework/localization/LocalizationComponent.h"
#include "net/InternalWebRequestEvents.h"
#include "net/ParamArray.h"
#include "net/ReadReply.h"
#include "net/WebRequestExtension.h"
#include "net/WebUtility.h"
#include "platform/Platform.h"
#include "services/InterstitialAdsManager.h"
#include "services/ReportComponent.h"

namespace app {
namespace {

// The arguments come by value because a coroutine keeps such parameters in its own frame, where
// they outlast RequestLogin's return while the request is pending.
engine::Task<> SendLogin(std::vector<std::any> args, ProcedureLogin* procedure) {
  co_await net::WebRequestExtension::Request<LoginRequest>(std::move(args), procedure);
}

void Describe(const std::string& text) {
  if (boot::UIInitForm* view = boot::UIInitForm::Instance()) view->RefresgDescription(text);
}

}  // namespace

void ProcedureLogin::OnEnter(framework::StateMachine& /*owner*/) {
  isLogin = false;
  if (boot::UIInitForm* view = boot::UIInitForm::Instance()) view->OpenLoadingForm(true);
  Listen<net::InternalWebRequestSuccessEventArgs>(
      [this](const net::InternalWebRequestSuccessEventArgs& event) { OnLoginReply(event); });
  Listen<net::InternalWebRequestFailureEventArgs>(
      [this](const net::InternalWebRequestFailureEventArgs& event) {
        // A failed transfer is just logged: isLogin stays false, so the procedure stays current,
        // and the retry is left to the request pipeline.
        if (event.UserData != this) return;
        core::Log::Warning("login failure, error message is '{0}'.", event.ErrorMessage);
      });
  RequestLogin();
  Describe(UGF::Localization().GetString("tips.request"));
  services::ReportComponent::HttpReportInitialize();
}

void ProcedureLogin::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                              float /*realElapseSeconds*/) {
  if (isLogin) owner.ChangeState<ProcedureScoket>();
}

void ProcedureLogin::RequestLogin() {
  const std::string deviceId = net::WebUtility::RandomGenerateDeviceID(
      engine::Engine::Current().GetPreferences(), Constant::DeviceIDKey());
  // std::any is read back by exact type, so the path is wrapped in a std::string; the bare
  // constant would be stored as a const char pointer.
  std::vector<std::any> args{std::string(kPath), deviceId};
  WhileCurrent().Run(SendLogin(std::move(args), this));
}

void ProcedureLogin::OnLoginReply(const net::InternalWebRequestSuccessEventArgs& event) {
  if (event.UserData != this) return;
  const auto reply = net::ReadReply<LoginResultData>(kPath, event.GetWebResponseBytes());
  if (!reply) {
    ShowStartupDeadEnd("the login reply is unreadable");
    return;
  }
  // Has to be tested before the general refusal below, since 61008 is not 0 either and would
  // otherwise end start-up.
  if (reply->code == kLoginAgainCode) {
    core::Log::Warning("error code {0}, error message is '{1}'.", reply->code, reply->msg);
    RequestLogin();
    return;
  }
  // A code of 0 without data counts as a refusal too, which makes the dereference below valid.
  if (reply->code != 0 || !reply->data) {
    Describe(reply->msg);
    core::Log::Warning("error code {0}, error message is '{1}'.", reply->code, reply->msg);
    ShowStartupDeadEnd("the login was refused", reply->msg);
    return;
  }
  const UserData& user = *reply->data;
  // Comes after the login-again branch has returned, so a reply of 61008 reports no registration;
  // the accepted reply that follows does.
  if (user.is_registered == 1 && platform::Platform::IsInstalled()) {
    platform::AttributionEvent registered{std::string(Constant::AttributionRegisterToken)};
    registered.AddCallbackParameter("register_user", user.register_user);
    platform::Platform::Attribution().TrackEvent(registered);
  }
  Distribute(user);
  isLogin = true;
}

void ProcedureLogin::Distribute(const UserData& user) {
  data::DataUserInfoManager& manager = data::DataUserInfoManager::Instance();
  data::UserInfos& player = manager.User();
  data::ConfigInfos& config = manager.Config();
  data::DataActivityInfoManager& activities = data::DataActivityInfoManager::Instance();
  // The player's identity goes in first. Later procedures build on what is stored here, such as
  // UserID in the level settings request and ReMainingTime in ProcedureMain's countdown.
  player.Login(user.user_id, user.username, user.is_today_login_first, user.invite_code, user.is_invite_bind);
  player.SetGolds(user.gold);
  player.ParseGuideId(user.guide_info);
  config.SetToken(user.token);
  config.SetPrivacyUrl(user.privacy_url);
  config.SetWebSocketIP(user.ws);
  activities.m_TurntableInfo->UpdateWheelFrequency(user.wheel_left_count);
  activities.m_BalloonInfo->UpdateBalloonInfo(user.balloon.balloon_reward, user.balloon.balloon_left_count,
                                              user.balloon.balloon_interval_time);
  services::InterstitialAdsManager::Instance().ParseNodeConfig(user.interstitial_ad);
  activities.m_cardInfo->InitCardInfo(user.user_card);
  player.SetReMainingTime(user.remaining_time);
  player.SetReviewed(user.is_pop_ups);
  activities::WebViewController::Instance().SetRemainingRewardCount(user.remaining_minigame_reward_count);
  cashout::LuckyWithdrawController::Instance().SetState(user.is_pop_lucky_withdrawal);
}

}  // namespace app
