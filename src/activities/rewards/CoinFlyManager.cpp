/*
 * Pays out a reward as a burst of coins, each crediting its share when it lands. StartFly splits
 * the amount and loads the coin template on first use; Fly takes coins from the pool, scatters
 * them and sends them to the target; Arrive counts the landings, and the last one calls Finish,
 * which runs the callback and returns the coins. m_Loading and m_Flying keep bursts apart: a burst
 * that comes during a load or another flight is credited at once without coins, as is one whose
 * template fails to load.
 */
#include "activities/rewards/CoinFlyManager.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "activities/rewards/CoinEntity.h"
#include "activities/rewards/CoinEntityObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/AssetUtility.h"
#include "data/DataUserInfoManager.h"
#include "data/SoundExtension.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweening.h"
#include "framework/Framework.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "framework/ui/UIGroup.h"
#include "services/InterstitialAdsManager.h"

namespace activities {
namespace {

constexpr int kAssetPriority = 50;
constexpr float kSmallScale = 0.8f;
constexpr float kLargeScale = 0.9f;

framework::ObjectPool<CoinEntityObject>& Pool() {
  return framework::Framework::Get<framework::ObjectPoolComponent>().GetOrCreatePool<CoinEntityObject>(
      CoinFlyManager::kPoolName, CoinFlyManager::kCoinCount);
}

}  // namespace

std::vector<core::Decimal> CoinFlyManager::SplitShares(const core::Decimal& amount, int partNum) {
  if (partNum <= 0) {
    core::Log::Error("part_num must be greater than 0");
    return {};
  }
  // Shares are whole numbers except the first, which also takes the fraction. 23.5 over 10 parts
  // gives each = 2 and more = 3, so the shares are 3.5, 3, 3 and seven times 2, which add up to
  // 23.5 again.
  const core::Decimal whole = amount.Truncate();
  const core::Decimal each = (whole / core::Decimal(partNum)).Truncate();
  const int more = (whole - each * core::Decimal(partNum)).ToInt();
  std::vector<core::Decimal> shares(static_cast<std::size_t>(partNum), each);
  for (int index = 0; index < more; ++index) shares[static_cast<std::size_t>(index)] += 1;
  shares.front() += amount - whole;
  return shares;
}

void CoinFlyManager::OnDestroy() {
  if (auto* pools = framework::Framework::Find<framework::ObjectPoolComponent>())
    pools->DestroyPool(kPoolName);
}

void CoinFlyManager::StartFly(engine::Vec2 target, const std::shared_ptr<RewardParams>& params) {
  // Taken out before the checks, so that a start without a reward still reports back to whoever
  // waits for the end.
  std::function<void()> callback = params ? params->callback : nullptr;
  if (!params || params->RewardItems.empty()) {
    core::Log::Warning("A coin burst was started without a reward; nothing flies.");
    if (callback) callback();
    return;
  }
  // Just the first item of the reward is flown and credited here.
  std::vector<core::Decimal> shares = SplitShares(params->RewardItems.front().num, kCoinCount);
  if (m_CoinTemplate) {
    Fly(target, std::move(shares), std::move(callback));
    return;
  }
  if (m_Loading) {
    // One burst at a time: the coins are the pool's ten.
    core::Log::Warning(
        "A coin burst was started while the coins were loading; its gold is credited at once.");
    for (const core::Decimal& share : shares)
      data::DataUserInfoManager::Instance().User().UpdateUserCoin(share);
    if (callback) callback();
    return;
  }
  // Set before the load starts, because both callbacks clear it; set afterwards, it would stay
  // true if one of them ran within the call.
  m_Loading = true;
  const std::string assetName = data::AssetUtility::GetUIItemAsset(kCoinAssetName);
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<engine::ObjectTemplate>(
      Life(), assetName, kAssetPriority,
      [this, target, shares, callback](std::shared_ptr<const engine::ObjectTemplate> asset) mutable {
        m_Loading = false;
        m_CoinTemplate = std::move(asset);
        Fly(target, std::move(shares), std::move(callback));
      },
      [this, assetName, shares, callback](const std::string& message) {
        m_Loading = false;
        core::Log::Error("Load {0} asset failure. Error message: {1}.", assetName, message);
        // The gold is the player's whether or not the coins can be shown.
        for (const core::Decimal& share : shares)
          data::DataUserInfoManager::Instance().User().UpdateUserCoin(share);
        if (callback) callback();
      });
}

CoinEntityObject& CoinFlyManager::SpawnCoin() {
  // The pool may have no free entry, or one whose coin is gone. A new coin is made in either case,
  // so the caller can use Coin() without a check.
  if (CoinEntityObject* free = Pool().Spawn(); free && free->Coin()) return *free;
  engine::SceneObject& object = m_CoinTemplate->Instantiate(&Object());
  // The template need not carry a CoinEntity of its own.
  CoinEntity* coin = object.TryGet<CoinEntity>();
  if (!coin) coin = &object.Add<CoinEntity>();
  return *Pool().Register(std::make_unique<CoinEntityObject>(*coin), true);
}

void CoinFlyManager::Fly(engine::Vec2 target, std::vector<core::Decimal> shares,
                         std::function<void()> callback) {
  // StartFly does not check for a burst in flight, so it is done here, before the count, the
  // callback and the coin list of the running burst would be overwritten.
  if (m_Flying) {
    core::Log::Warning("A coin burst was started during another; its gold is credited at once.");
    for (const core::Decimal& share : shares)
      data::DataUserInfoManager::Instance().User().UpdateUserCoin(share);
    if (callback) callback();
    return;
  }
  m_Flying = true;
  m_Arrived = 0;
  m_Callback = std::move(callback);
  m_Coins.clear();

  auto& ui = framework::Framework::Get<framework::UIComponent>();
  framework::UIGroup* group = ui.GetGroup(kPopupGroup);
  // Coins fly inside the popup group; without that group they stay under this object.
  engine::SceneObject* parent = group ? &group->Object() : &Object();
  core::Random& random = engine::Engine::Current().GetRandom();
  for (const core::Decimal& share : shares) {
    CoinEntityObject& pooled = SpawnCoin();
    CoinEntity& coin = *pooled.Coin();
    engine::SceneObject& object = coin.Object();
    object.SetParent(parent);
    const float angle = static_cast<float>(random.Between(0, 359)) * std::numbers::pi_v<float> / 180;
    // The random number is the square of the radius, which spreads the coins evenly over the area
    // instead of crowding them at the centre. A kRange of 100 would give radii from 10 to just
    // under 100.
    const float radius = std::sqrt(static_cast<float>(random.Between(kRange, kRange * kRange - 1)));
    object.GetTransform().SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle)});
    object.GetTransform().SetLocalScale(random.Between(0, 1) == 0 ? kSmallScale : kLargeScale);
    // A reused coin needs this: Land hid its coin child and Finish switched the whole object off.
    coin.Ready();
    // Arrive compares its count with the size of this list, so every coin of the burst has to be
    // in it.
    m_Coins.emplace_back(pooled);

    // Each coin draws its own flight time, so the landings are spread out rather than falling
    // together.
    const float seconds = random.Real(0, kFlyTime);
    engine::Sequence flight = engine::NewSequence(object);
    flight.AppendInterval(kScatterSeconds)
        .Append(engine::MoveTo(object, target, seconds).SetEase(engine::Ease::Linear))
        .OnComplete([this, pooled = engine::Handle<CoinEntityObject>(pooled), share] {
          if (pooled) Arrive(*pooled, share);
        });
    flight.SetRealTime();
  }
}

void CoinFlyManager::Arrive(CoinEntityObject& coin, const core::Decimal& share) {
  if (auto* sounds = framework::Framework::Find<framework::SoundComponent>()) {
    data::SoundExtension::PlayUISound(*sounds, kArriveSound);
  }
  if (CoinEntity* entity = coin.Coin()) entity->Land();
  // The balance grows coin by coin and reaches the full amount with the last landing.
  data::DataUserInfoManager::Instance().User().UpdateUserCoin(share);
  // The last to land is the one with the longest flight.
  if (++m_Arrived == m_Coins.size()) Finish();
}

void CoinFlyManager::Finish() {
  m_Flying = false;
  // The exchange empties m_Callback before the call, so a callback runs once for its burst.
  if (auto run = std::exchange(m_Callback, nullptr)) run();
  for (const auto& pooled : m_Coins) {
    if (!pooled || !pooled->Coin()) continue;
    engine::SceneObject& object = pooled->Coin()->Object();
    // No tween may go on moving the coin once the pool can hand it out again.
    engine::KillTweensOf(object);
    // Back under this object, so that waiting coins do not depend on the popup group.
    object.SetParent(&Object());
    object.SetActive(false);
    Pool().Unspawn(*pooled);
  }
  m_Coins.clear();
  services::InterstitialAdsManager::Instance().CheckAndShowInterstitialAds({});
}

}  // namespace activities
