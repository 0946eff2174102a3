/*
 * Switches a coin between its flying look and its landing flash, finding the children on first
 * use. Either child, or the flash's skeleton, may be absent, and the steps that need it are then
 * skipped.
 */
#include "activities/rewards/CoinEntity.h"

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace activities {

void CoinEntity::Bind() {
  if (m_Bound) return;
  m_Bound = true;
  m_Coin = Object().Find("coin");
  m_Fire = Object().Find("fire");
  if (m_Fire) m_FireAnimation = m_Fire->TryGet<engine::SkeletonAnimation>();
}

void CoinEntity::Ready() {
  Bind();
  Object().SetActive(true);
  if (m_Coin) m_Coin->SetActive(true);
  if (m_Fire) m_Fire->SetActive(false);
  // A pooled coin may still carry the flash of its last landing.
  if (m_FireAnimation) m_FireAnimation->ClearTracks();
}

void CoinEntity::Land() {
  Bind();
  if (m_Coin) m_Coin->SetActive(false);
  if (m_Fire) m_Fire->SetActive(true);
  if (m_FireAnimation) m_FireAnimation->SetAnimation(0, kLandAnimation, false);
}

}  // namespace activities
