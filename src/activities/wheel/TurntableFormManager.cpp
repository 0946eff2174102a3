/*
 * Runs the wheel's traffic with the backend and opens its form. Each request stores the serial id
 * it was given, and the reply handlers use that id to tell a config reply from a prize reply.
 * Config figures go into the shared turntable info before the waiting callback runs, while a prize
 * is kept here and then handed to the open form or credited directly. Opening the form first needs
 * the slot asset, which is loaded once and marked by an instance in the object pool.
 */
#include "activities/wheel/TurntableFormManager.h"

#include <any>
#include <memory>
#include <utility>
#include <vector>

#include "activities/CoinPopup.h"
#include "activities/wheel/RefershTurntableInfoEventArgs.h"
#include "activities/wheel/TurntableForm.h"
#include "activities/wheel/TurntableItemObject.h"
#include "app/utility/Tools.h"
#include "core/Log.h"
#include "data/AssetUtility.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/InternalWebRequestEvents.h"
#include "net/ReadReply.h"
#include "net/ReplyListeners.h"
#include "net/WebRequestExtension.h"
#include "net/WebResponse.h"
#include "services/AdMediationComponent.h"
#include "ui/UIExtension.h"

namespace activities {
namespace {

constexpr int kItemAssetPriority = 50;

// The figures live in the activity data manager, not here; they must exist before any call that
// reads or writes them.
data::TurntableInfo& Info() {
  return *data::DataActivityInfoManager::Instance().m_TurntableInfo;
}

framework::ObjectPool<TurntableItemObject>& Pool() {
  return framework::Framework::Get<framework::ObjectPoolComponent>().GetOrCreatePool<TurntableItemObject>(
      TurntableFormManager::kPoolName, TurntableFormManager::m_InstancePoolCapacity);
}

std::string Localize(std::string_view key) {
  return framework::Framework::Get<framework::LocalizationComponent>().GetString(key);
}

/// The request's task, which answers its serial id; its arguments are named before the await.
template <class Descriptor>
engine::Task<> Send(std::vector<std::any> args, TurntableFormManager* owner, std::function<void(int)> sent) {
  // The owner travels with the request and comes back as the event's UserData, by which the
  // handlers recognise their own replies.
  const int serialId = co_await net::WebRequestExtension::Request<Descriptor>(std::move(args), owner);
  sent(serialId);
}

}  // namespace

void TurntableFormManager::OnCreate() {
  SceneSingleton::OnCreate();
  // Its ads start loading now, so that one is ready when the player asks.
  services::AdMediationComponent::Instance();
  net::HoldReplyListeners(Life(), *this, &TurntableFormManager::OnSuccess, &TurntableFormManager::OnFailure);
}

void TurntableFormManager::OnDestroy() {
  // The sending tasks run under this lifetime and their callbacks capture `this`, so it ends
  // together with the manager.
  m_Requests.End();
}

void TurntableFormManager::CheckOpenTurntableForm() {
  // An instance that can be spawned shows that the asset was loaded earlier, so the form opens at
  // once.
  if (Pool().CanSpawn()) {
    OpenForm();
    return;
  }
  // A second tap during the load must not start another load or register a second instance.
  if (m_IsLoadingItem) return;
  m_IsLoadingItem = true;
  const std::string assetName = data::AssetUtility::GetUIItemAsset(kItemAssetName);
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<engine::ObjectTemplate>(
      Life(), assetName, kItemAssetPriority,
      [this](std::shared_ptr<const engine::ObjectTemplate> asset) {
        m_IsLoadingItem = false;
        m_ItemAsset = std::move(asset);
        engine::SceneObject& instance = m_ItemAsset->Instantiate(&Object());
        // The instance only marks the asset as loaded, so it stays hidden.
        instance.SetActive(false);
        // From here on the pool has an instance to offer, and the next call takes the short way to
        // OpenForm.
        Pool().Register(std::make_unique<TurntableItemObject>(instance), false);
        if (!m_FormOpenedBefore) OpenForm();
      },
      [this, assetName](const std::string& message) {
        // Cleared on failure as well, so that a later tap can try the load again.
        m_IsLoadingItem = false;
        core::Log::Error("Load " + assetName + " asset failure. Error message: " + message + ".");
      });
}

void TurntableFormManager::OpenForm() {
  m_FormOpenedBefore = true;
  m_CurTurntableFormId = ui::UIExtension::OpenUIForm(framework::Framework::Get<framework::UIComponent>(),
                                                     ui::UIFormId::TurntableForm, this);
}

void TurntableFormManager::SetFormLogic(TurntableForm* form) {
  m_TurntableFormLogic = form;
}

void TurntableFormManager::RequestTurntableConfig(ConfigCallback callback) {
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  // The id and the callback are stored together once the id is known, so the waiting callback
  // belongs to the request whose reply will be accepted. The lambda is mutable because it moves
  // the callback out of its own capture.
  m_Requests.Run(Send<TurntableRequest>({std::string(kConfigPath), userId}, this,
                                        [this, callback = std::move(callback)](int serialId) mutable {
                                          m_TurntableDataSerialId = serialId;
                                          m_RequestConfigCallback = std::move(callback);
                                        }));
}

void TurntableFormManager::RequestTurntableReward(bool isBigReward) {
  const data::TurntableInfo& info = Info();
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  // With 10 spins a day and 7 left, 3 are reported as used.
  const int drawsUsed = info.WheelMaxNumPerDay - info.WheelFrequency;
  // A chest claim sends the flag as the backend last gave it, so it claims nothing while that flag
  // is 0; a plain spin sends 0 even when the chest is ready.
  const int isAwards = isBigReward ? info.IsTenBigReward : 0;
  m_Requests.Run(Send<TurntableRewardRequest>({std::string(kRewardPath), userId, drawsUsed, isAwards}, this,
                                              [this](int serialId) { m_TurntableRewardSeriaId = serialId; }));
}

bool TurntableFormManager::CheckIsRed() const {
  return Info().WheelFrequency > 0 || Info().IsTenBigReward == 1;
}

void TurntableFormManager::CreditPrize(const data::RewardItem& reward) {
  ShowCoinPopup(kWheelCoinPopupType, reward.num);
}

void TurntableFormManager::OnSuccess(const net::InternalWebRequestSuccessEventArgs& event) {
  // The listeners hear other senders' replies too; those carry a different UserData.
  if (event.UserData != this) return;
  // Only the latest id of each kind is kept, so a late reply to a replaced request matches neither
  // branch and is ignored.
  if (event.SerialId == m_TurntableDataSerialId) {
    OnConfigReply(event.GetWebResponseBytes());
  } else if (event.SerialId == m_TurntableRewardSeriaId) {
    OnRewardReply(event.GetWebResponseBytes());
  }
}

void TurntableFormManager::OnFailure(const net::InternalWebRequestFailureEventArgs& event) {
  if (event.UserData != this) return;
  core::Log::Error("Web request uri {0} failure, error message is '{1}'.", event.WebRequestUri,
                   event.ErrorMessage);
  if (event.SerialId == m_TurntableDataSerialId) {
    // The caller is answered on failure too, so that it does not wait for a reply that will not
    // come.
    RunConfigCallback(false, false);
    app::Tools::ShowTipsPopupForm(Localize("Common_Network_Error_Trost"));
  }
}

void TurntableFormManager::RunConfigCallback(bool success, bool isNewDay) {
  // The member is emptied before the call. The callback thus runs at most once, and one that
  // requests the config again can store its successor without having it wiped afterwards.
  if (ConfigCallback callback = std::exchange(m_RequestConfigCallback, nullptr)) callback(success, isNewDay);
}

void TurntableFormManager::OnConfigReply(const std::string& text) {
  const auto reply = net::ReadReply<TurntableResultData>(kConfigPath, text);
  // A reply that could not be read has no message to show, so only the callback learns of it.
  if (!reply) {
    RunConfigCallback(false, false);
    return;
  }
  // A non-zero code is a refusal, and the backend's own message is shown to the player; a reply
  // with code 0 but no data is treated alike.
  if (reply->code != 0 || !reply->data) {
    RunConfigCallback(false, false);
    app::Tools::ShowTipsPopupForm(reply->msg);
    return;
  }
  const TurntableData& config = *reply->data;
  data::TurntableInfo& info = Info();
  // All figures are written before the callback runs, because the callback, the daily reset and
  // the event's listeners may read them.
  info.TurntableConfigInfo(config.big_rewards_frequency_count, config.turntable_gold,
                           config.wheel_need_frequency_count);
  info.UpdateBigRewardLeftCount(config.big_rewards_progress);
  info.UpdateIsTenBigReward(config.is_big_rewards);
  info.UpdateWheelFrequency(config.wheel_frequency);
  info.SetNumIcon(config.picture_gold_count);
  RunConfigCallback(true, config.is_new_day);
  if (config.is_new_day) {
    app::Tools::ShowTipsPopupForm(Localize("PageRefresh"));
    // The handle can outlive the form's time on screen, so both its target and its open state are
    // checked.
    if (TurntableForm* form = m_TurntableFormLogic.Get(); form && form->IsOpen()) form->DailyReset();
  }
  // Fired for each accepted config, on a new day or not.
  framework::Events().Fire(config.is_new_day, RefershTurntableInfoEventArgs::Create(this));
}

void TurntableFormManager::OnRewardReply(const std::string& text) {
  const auto reply = net::ReadReply<TurntableRewardData>(kRewardPath, text);
  if (!reply || reply->code != 0 || !reply->data) return;
  // Stored before the form is told, since OnRewardCompletion carries only a success flag and the
  // prize itself is read through CurrentReward.
  m_CurrentRewardItemData = *reply->data;
  // The shared info keeps the chest flag as a number, as the config reply sends it, while this
  // reply has a bool.
  Info().UpdateIsTenBigReward(reply->data->is_big_rewards ? 1 : 0);
  if (TurntableForm* form = m_TurntableFormLogic.Get(); form && form->IsOpen()) {
    form->OnRewardCompletion(true);
  } else {
    // The wheel was closed while the prize was on its way: the gold is the player's all the same.
    CreditPrize(reply->data->reward_gold);
  }
}

}  // namespace activities
