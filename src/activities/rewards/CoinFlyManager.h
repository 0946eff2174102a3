// The coin burst: ten coins scatter around the middle of the screen, fly to a point one by one, and each one
// credits its share of the gold as it lands. Then the callback runs and an interstitial may follow.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "activities/rewards/RewardParams.h"
#include "app/SceneSingleton.h"
#include "core/Decimal.h"
#include "engine/Geometry.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/scene/Handle.h"

namespace activities {

class CoinEntityObject;

class CoinFlyManager final : public app::SceneSingleton<CoinFlyManager> {
 public:
  static constexpr int kCoinCount = 10;
  static constexpr float kFlyTime = 1.5f;
  static constexpr int kRange = 100;
  static constexpr float kScatterSeconds = 0.3f;
  static constexpr int kArriveSound = 6;
  static constexpr const char* kCoinAssetName = "CoinEntity";
  static constexpr const char* kPoolName = "CoinEntityPool";
  static constexpr const char* kPopupGroup = "Popup";

  /// `amount` in `partNum` whole shares, the first ones one more, so that they add up to the whole part; a
  /// fraction goes with the first share. None, with an error, for a count of 0 or less.
  static std::vector<core::Decimal> SplitShares(const core::Decimal& amount, int partNum);

  /// Flies the first reward's amount to `target` (a world point), then runs the params' callback.
  void StartFly(engine::Vec2 target, const std::shared_ptr<RewardParams>& params);

  bool IsFlying() const { return m_Flying; }

 protected:
  void OnDestroy() override;

 private:
  void Fly(engine::Vec2 target, std::vector<core::Decimal> shares, std::function<void()> callback);
  CoinEntityObject& SpawnCoin();
  void Arrive(CoinEntityObject& coin, const core::Decimal& share);
  void Finish();

  std::shared_ptr<const engine::ObjectTemplate> m_CoinTemplate;
  bool m_Loading = false;
  bool m_Flying = false;
  std::vector<engine::Handle<CoinEntityObject>> m_Coins;
  std::size_t m_Arrived = 0;
  std::function<void()> m_Callback;
};

}  // namespace activities
