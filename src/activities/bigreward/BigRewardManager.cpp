/*
 * Fetches the day's figures, decides whether the form may open and settles the claim. Send starts
 * a request and stores its serial id; OnSuccess and OnFailure hear replies of other senders too
 * and pick out their own by UserData and that id. An info reply updates the shared
 * LevelBigPackInfo, runs the waiting callback and then fires an event. A claim reply updates the
 * same record, shows the coin popup and closes the form if it is still there.
 */
#include "activities/bigreward/BigRewardManager.h"

#include <any>
#include <utility>
#include <vector>

#include "activities/CoinPopup.h"
#include "activities/bigreward/BigRewardForm.h"
#include "activities/bigreward/RefershBigPackInfoEventArgs.h"
#include "app/events/BigRewardEventArgs.h"
#include "app/events/NotifyUpdateUserInfoEventArgs.h"
#include "app/utility/Tools.h"
#include "core/Log.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/GameForm.h"
#include "game/GameManager.h"
#include "net/InternalWebRequestEvents.h"
#include "net/ReadReply.h"
#include "net/ReplyListeners.h"
#include "net/WebRequestExtension.h"
#include "net/WebResponse.h"
#include "services/AdMediationComponent.h"
#include "ui/UIExtension.h"
#include "ui/home/MainForm.h"

namespace activities {
namespace {

// This is the record BigRewardForm takes its base reward from, so it must exist before the manager
// or the form is used.
data::LevelBigPackInfo& Info() {
  return *data::DataActivityInfoManager::Instance().m_LevelBigPackInfo;
}

framework::UIComponent& UI() {
  return framework::Framework::Get<framework::UIComponent>();
}

// The arguments are taken by value because the coroutine outlives the call that starts it. The
// serial id is known only after the await, so it is handed on through sent.
template <class Descriptor>
engine::Task<> Send(std::vector<std::any> args, BigRewardManager* owner, std::function<void(int)> sent) {
  const int serialId = co_await net::WebRequestExtension::Request<Descriptor>(std::move(args), owner);
  sent(serialId);
}

/// The home screen and the level screen follow a claim.
void RefreshScreens() {
  // A screen that is not there, or is of another type, comes out of the cast as null and is passed
  // over.
  if (auto* home = dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::MainForm))) {
    home->InitBigRewardUI();
  }
  if (auto* level = dynamic_cast<game::GameForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::GameForm))) {
    level->ClearBigReward();
  }
}

}  // namespace

void BigRewardManager::OnCreate() {
  SceneSingleton::OnCreate();
  // Its ads start loading now, so that one is ready when the player asks.
  services::AdMediationComponent::Instance();
  net::HoldReplyListeners(Life(), *this, &BigRewardManager::OnSuccess, &BigRewardManager::OnFailure);
}

void BigRewardManager::OnDestroy() {
  // The callbacks given to Send capture this, so requests still under way must not outlast the
  // manager.
  m_Requests.End();
}

// With 3 wins required, 2 wins and 1 chance left give "Withdraw.NoComplete". No chance left gives
// "Tips.Number_exhausted", even when wins are short as well.
bool BigRewardManager::CheckCanGetBigPack(bool haveTips) const {
  const data::LevelBigPackInfo& info = Info();
  const bool available = info.ClearedLevelCount >= info.RequiredLevelCount && info.LeftCount > 0;
  if (!available && haveTips) {
    auto& localization = framework::Framework::Get<framework::LocalizationComponent>();
    app::Tools::ShowTipsPopupForm(
        localization.GetString(info.LeftCount <= 0 ? "Tips.Number_exhausted" : "Withdraw.NoComplete"));
  }
  return available;
}

void BigRewardManager::ShowBigRewardForm(bool haveTips) {
  if (!CheckCanGetBigPack(haveTips)) return;
  // OnFailure and OnRewardReply reach the form through this id.
  m_CurBigPackFormId = ui::UIExtension::OpenUIForm(UI(), ui::UIFormId::BigRewardForm, this);
}

void BigRewardManager::BigPackInfoRequest(std::function<void()> callback) {
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  // The id and the callback are replaced together, so the callback belongs to the newest request;
  // the reply to an older one no longer matches and is dropped. The path is wrapped in std::string
  // because std::any would otherwise hold a bare char pointer.
  m_Requests.Run(Send<BigRewardConfigRequest>({std::string(kInfoPath), userId}, this,
                                              [this, callback = std::move(callback)](int serialId) mutable {
                                                m_BigRewardInfoSerialId = serialId;
                                                m_RefershBigRewardInfoCallback = std::move(callback);
                                              }));
}

// level is the cell counted from 1 and goes out as `multiple`. Whether a chance is left is not
// checked here.
void BigRewardManager::BigPackRewardRequest(int level) {
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  m_Requests.Run(Send<BigRewardRequest>({std::string(kRewardPath), userId, level}, this,
                                        [this](int serialId) { m_BigRewardRewardSerialId = serialId; }));
}

void BigRewardManager::OnSuccess(const net::InternalWebRequestSuccessEventArgs& event) {
  if (event.UserData != this) return;
  if (event.SerialId == m_BigRewardInfoSerialId) {
    RefershBigPackInfoSuccess(event.GetWebResponseBytes());
  } else if (event.SerialId == m_BigRewardRewardSerialId) {
    OnRewardReply(event.GetWebResponseBytes());
  }
}

void BigRewardManager::OnFailure(const net::InternalWebRequestFailureEventArgs& event) {
  if (event.UserData != this) return;
  core::Log::Warning("Web request failure, error message is '{0}'.", event.ErrorMessage);
  // A failed info request leaves the form open. After a failed claim it has to close, because its
  // isClick is still set and neither button would respond.
  if (event.SerialId != m_BigRewardInfoSerialId && m_CurBigPackFormId) {
    UI().CloseForm(*m_CurBigPackFormId);
  }
}

void BigRewardManager::RefershBigPackInfoSuccess(const std::string& text) {
  const auto reply = net::ReadReply<BigPackInfoResultData>(kInfoPath, text);
  if (!reply) return;
  if (reply->code != 0 || !reply->data) {
    app::Tools::ShowTipsPopupForm(reply->msg);
    return;
  }
  const BigPackInfoData& figures = *reply->data;
  data::LevelBigPackInfo& info = Info();
  info.SetLevelBigPackConfig(figures.lottery_basic_reward, figures.game_grate_package);
  info.UpdateClearedLevelCount(figures.game_victory_today, figures.lottery_remaining);
  // The member is emptied before the call, so the callback runs once and may start a new info
  // request without its own callback being wiped. The figures are stored by then, so it can read
  // them.
  if (std::function<void()> callback = std::exchange(m_RefershBigRewardInfoCallback, nullptr)) callback();
  // Until the first check of this run, today's wins count as already offered.
  game::GameManager& game = game::GameManager::Instance();
  if (game.bigRewardVaule == -1) game.bigRewardVaule = figures.game_victory_today;
  framework::Events().Fire(this, app::BigRewardEventArgs::Create(this));
}

void BigRewardManager::OnRewardReply(const std::string& text) {
  const auto reply = net::ReadReply<BigPackRewardResultData>(kRewardPath, text);
  // The form is null when it was not opened from here or is already gone; the grant below does not
  // depend on it.
  auto* form = m_CurBigPackFormId ? dynamic_cast<BigRewardForm*>(UI().GetForm(*m_CurBigPackFormId)) : nullptr;
  if (reply && reply->code == 0 && reply->data) {
    m_CurrentRewardResultData = *reply->data;
    // The counts are stored before the screens are refreshed and the closing event is fired, so
    // readers find the new figures.
    Info().UpdateClearedLevelCount(reply->data->game_victory_today, reply->data->lottery_remaining);
    // The grant is the player's whether or not the form is still open.
    if (!reply->data->reward.empty()) ShowCoinPopup(kCoinPopupType, reply->data->reward.front().num);
    if (form) {
      framework::Events().Fire(form, app::NotifyUpdateUserInfoEventArgs::Create(form));
      ui::UIExtension::CloseUIForm(UI(), *form);
      RefreshScreens();
    }
  } else {
    // A reply that could not be read has no message to show, yet the form still closes, as its
    // buttons are locked after the ad.
    if (reply && !reply->msg.empty()) app::Tools::ShowTipsPopupForm(reply->msg);
    if (form) ui::UIExtension::CloseUIForm(UI(), *form);
  }
  framework::Events().Fire(RefershBigPackInfoEventArgs::EventId(), RefershBigPackInfoEventArgs::Create(this));
}

}  // namespace activities
