// The lucky wheel's owner for the whole run: its two backend requests, the last prize, the configuration
// callback that waits, and the wheel form. The backend decides every prize; a prize it granted is credited
// exactly once, by the coin popup, whether or not the wheel is still on screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "activities/wheel/TurntableRequests.h"
#include "app/SceneSingleton.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"

namespace net {
class InternalWebRequestFailureEventArgs;
class InternalWebRequestSuccessEventArgs;
}  // namespace net

namespace activities {

class TurntableForm;

class TurntableFormManager final : public app::SceneSingleton<TurntableFormManager> {
 public:
  static constexpr const char* kConfigPath = "wheel/get_wheel_config";
  static constexpr const char* kRewardPath = "wheel/report_wheel_reward";
  static constexpr const char* kItemAssetName = "TurntableRewardItem";
  static constexpr const char* kPoolName = "TurntableItemObjectPool";
  static constexpr int m_InstancePoolCapacity = 20;
  static constexpr int kWheelCoinPopupType = 1;

  /// (success, the backend's day changed).
  using ConfigCallback = std::function<void(bool success, bool isNewDay)>;

  /// The home screen's wheel button: opens the form, once the slot asset is known to load.
  void CheckOpenTurntableForm();
  /// A newer request replaces the waiting callback; only its reply is taken.
  void RequestTurntableConfig(ConfigCallback callback);
  /// A spin, or with `isBigReward` the chest when it is claimable.
  void RequestTurntableReward(bool isBigReward);
  /// Spins left, or a chest to claim.
  bool CheckIsRed() const;

  /// The last accepted prize.
  const std::optional<TurntableRewardItemData>& CurrentReward() const { return m_CurrentRewardItemData; }

  /// Credits a prize through the coin popup.
  static void CreditPrize(const data::RewardItem& reward);

  /// The wheel form tells its manager when it opens and closes.
  void SetFormLogic(TurntableForm* form);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSuccess(const net::InternalWebRequestSuccessEventArgs& event);
  void OnFailure(const net::InternalWebRequestFailureEventArgs& event);
  void OnConfigReply(const std::string& text);
  void OnRewardReply(const std::string& text);
  void RunConfigCallback(bool success, bool isNewDay);
  void OpenForm();

  int m_TurntableDataSerialId = 0;
  int m_TurntableRewardSeriaId = 0;
  ConfigCallback m_RequestConfigCallback;
  std::optional<TurntableRewardItemData> m_CurrentRewardItemData;
  std::optional<int> m_CurTurntableFormId;
  engine::Handle<TurntableForm> m_TurntableFormLogic;
  std::shared_ptr<const engine::ObjectTemplate> m_ItemAsset;
  bool m_IsLoadingItem = false;
  bool m_FormOpenedBefore = false;
  engine::Lifetime m_Requests;
};

}  // namespace activities
