/*
 * Collects what the game needs between the login and the first scene. m_LoadedFlag holds one entry
 * per awaited answer: three are set by callbacks made in Completion, the fourth by the reply to
 * the level settings request. OnUpdate checks the map and changes state once no entry is false. A
 * refused configuration shows the dead end, while a refused or unreadable level reply is asked for
 * again; either way the entry stays false and holds the procedure here.
 */
#include "app/procedure/ProcedureLoginAfterPreLoad.h"

#include <climits>
#include <string>

#include "activities/invite/InviteManager.h"
#include "activities/webview/WebViewController.h"
#include "app/Constant.h"
#include "app/UGF.h"
#include "app/UGFExtension.h"
#include "app/procedure/GameBaseConfigRequest.h"
#include "app/procedure/ProcedureChangeScene.h"
#include "app/procedure/StartupDeadEnd.h"
#include "cashout/LuckyWithdrawController.h"
#include "cashout/WithdrawManager.h"
#include "core/Log.h"
#include "data/DataLevelInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "data/ItemConfigManager.h"
#include "framework/config/ConfigComponent.h"
#include "game/GameManager.h"
#include "game/guide/GuideConfigInfo.h"
#include "net/InternalWebRequestEvents.h"
#include "net/ReadReply.h"
#include "net/WebRequestExtension.h"
#include "services/AndroidBridgeComponent.h"

namespace app {
namespace {

// Writes the request's serial id into the procedure's member, which the reply handler compares;
// the id has to be there before the reply event fires, or the reply is passed over.
engine::Task<> SendGameBaseConfig(std::vector<std::any> args, ProcedureLoginAfterPreLoad* procedure,
                                  int* serialId) {
  *serialId = co_await net::WebRequestExtension::Request<GameBaseConfigRequest>(std::move(args), procedure);
}

}  // namespace

void ProcedureLoginAfterPreLoad::OnEnter(framework::StateMachine& /*owner*/) {
  Listen<net::InternalWebRequestSuccessEventArgs>(
      [this](const net::InternalWebRequestSuccessEventArgs& event) { OnGameBaseConfigReply(event); });
  Listen<net::InternalWebRequestFailureEventArgs>(
      [this](const net::InternalWebRequestFailureEventArgs& event) {
        if (event.UserData != this) return;
        core::Log::Error("Web request uri {0} failure, error message is '{1}'.", event.WebRequestUri,
                         event.ErrorMessage);
      });
  // Entries of an earlier visit would already read true and could let OnUpdate through before the
  // new answers came.
  m_LoadedFlag.clear();
  RequestGameBaseConfig();

  const std::string invite(Constant::InviteConfigRequest);
  const std::string withdraw(Constant::WithDrawRequest);
  const std::string webView(Constant::WebViewConfigRequest);
  // The three entries exist as false before their requests start; set afterwards, they could
  // overwrite the true of a callback that runs at once.
  for (const std::string& key : {invite, withdraw, webView}) m_LoadedFlag[key] = false;
  auto& inviteManager = activities::InviteManager::Instance();
  auto& withdrawManager = cashout::WithdrawManager::Instance();
  auto& webViewController = activities::WebViewController::Instance();
  inviteManager.RequestInviteConfig(
      Completion(invite, [&inviteManager] { return inviteManager.RefusalMessage(); }));
  withdrawManager.RequestWithdrawData(
      Completion(withdraw, [&withdrawManager] { return withdrawManager.RefusalMessage(); }));
  webViewController.RequestWebviewConfig(
      Completion(webView, [&webViewController] { return webViewController.RefusalMessage(); }));

  // From here on nothing is entered in m_LoadedFlag, so these calls do not hold back the change of
  // scene.
  cashout::LuckyWithdrawController::Instance().RequestLuckyWithdrawData(
      cashout::LuckyWithdrawController::kPlainCheck);
  data::DataLevelInfoManager::Instance().Init();
  data::ItemConfigManager::Instance().Init();
  game::GuideConfigInfo::Instance().Init();
  // This task belongs to the bridge's Life(), not to WhileCurrent() as the level request does, and
  // is left out where there is no bridge.
  if (auto* bridge = UGFExtension::AndroidBridge()) bridge->Life().Run(bridge->ReportGoogleId());
}

void ProcedureLoginAfterPreLoad::OnUpdate(framework::StateMachine& owner, float /*elapseSeconds*/,
                                          float /*realElapseSeconds*/) {
  for (const auto& [key, done] : m_LoadedFlag) {
    if (!done) return;
  }
  // Must precede ChangeState: ProcedureChangeScene reads the id when it is entered.
  owner.SetData(kNextSceneId, UGF::Config().GetInt(kMainSceneConfig));
  owner.ChangeState<ProcedureChangeScene>();
}

void ProcedureLoginAfterPreLoad::RequestGameBaseConfig() {
  const std::string key(Constant::GameBaseConfigRequest);
  // On a retry the entry is already there, and try_emplace leaves it alone.
  m_LoadedFlag.try_emplace(key, false);
  std::vector<std::any> args{std::string(kLevelInfoPath),
                             data::DataUserInfoManager::Instance().User().UserID};
  WhileCurrent().Run(SendGameBaseConfig(std::move(args), this, &m_GameBaseConfigSerialid));
}

void ProcedureLoginAfterPreLoad::OnGameBaseConfigReply(const net::InternalWebRequestSuccessEventArgs& event) {
  if (event.UserData != this || event.SerialId != m_GameBaseConfigSerialid) return;
  const auto reply = net::ReadReply<GameBaseConfigResultData>(kLevelInfoPath, event.GetWebResponseBytes());
  if (!reply || reply->code != 0 || !reply->data) {
    core::Log::Error("获取关卡信息失败,重新获取");
    RequestGameBaseConfig();
    return;
  }
  const GameBaseConfigResultDataData& settings = *reply->data;
  game::GameManager& game = game::GameManager::Instance();
  game.currentLevel = settings.user_level;
  game.remaining_time_to_star = settings.remaining_time_to_star;
  game.combo_limit_time = settings.combo_limit_time;
  game.resurrection_time = settings.resurrection_time;
  game.resurrectionBtn_time = settings.button_existence_time;
  game.game_reward = settings.level_reward;
  game.game_over_ad_multiplier = settings.game_over_ad_multiplier;
  game.starNum = settings.star_count;
  game.ad_prop = settings.ad_prop;
  game.interstitialAdsStartLevel = settings.interstitials_ad_start_level;
  data::DataUserInfoManager::Instance().User().SetPropInitCount(settings.prop, INT_MAX);
  game.weakGuideTipsTime = settings.weak_guidance;
  // The flag goes up only after the settings are in place, so the next scene does not start on old
  // values.
  m_LoadedFlag[std::string(Constant::GameBaseConfigRequest)] = true;
}

std::function<void(bool)> ProcedureLoginAfterPreLoad::Completion(const std::string& key,
                                                                 std::function<std::string()> refusal) {
  // The refusal text is fetched through a function, and only on failure, because the manager's
  // answer is not known yet when the callback is made.
  return WhileCurrent().Bind([this, key, refusal = std::move(refusal)](bool success) {
    if (success) {
      m_LoadedFlag[key] = true;
    } else {
      ShowStartupDeadEnd(key + " was refused", refusal());
    }
  });
}

}  // namespace app
