// The big reward's owner for the whole run: the day's figures from the backend, the claim of the cell the
// pointer stopped on, and the form. Gold that a claim was granted is credited once, by the coin popup, also
// when the form has been closed meanwhile.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "activities/bigreward/BigRewardRequests.h"
#include "app/SceneSingleton.h"
#include "engine/task/Lifetime.h"

namespace net {
class InternalWebRequestFailureEventArgs;
class InternalWebRequestSuccessEventArgs;
}  // namespace net

namespace activities {

class BigRewardManager final : public app::SceneSingleton<BigRewardManager> {
 public:
  static constexpr const char* kInfoPath = "game/roulette_info";
  static constexpr const char* kRewardPath = "game/roulette_report";
  static constexpr int kCoinPopupType = 0;

  /// Enough levels won today and a chance left; with `haveTips` a refusal says why.
  bool CheckCanGetBigPack(bool haveTips) const;
  void ShowBigRewardForm(bool haveTips);
  /// A newer request replaces the waiting callback.
  void BigPackInfoRequest(std::function<void()> callback);
  void BigPackRewardRequest(int level);
  /// Applies an info reply's text.
  void RefershBigPackInfoSuccess(const std::string& text);

  const std::optional<BigPackRewardData>& CurrentReward() const { return m_CurrentRewardResultData; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnSuccess(const net::InternalWebRequestSuccessEventArgs& event);
  void OnFailure(const net::InternalWebRequestFailureEventArgs& event);
  void OnRewardReply(const std::string& text);

  int m_BigRewardInfoSerialId = 0;
  int m_BigRewardRewardSerialId = 0;
  std::function<void()> m_RefershBigRewardInfoCallback;
  std::optional<BigPackRewardData> m_CurrentRewardResultData;
  std::optional<int> m_CurBigPackFormId;
  engine::Lifetime m_Requests;
};

}  // namespace activities
