// A coin of the coin burst in the object pool "CoinEntityPool"; releasing it destroys the coin's object.
#pragma once

#include "activities/rewards/CoinEntity.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "framework/pool/ObjectPool.h"

namespace activities {

class CoinEntityObject final : public framework::PooledObject {
 public:
  explicit CoinEntityObject(CoinEntity& coin) : m_Coin(coin) {}

  CoinEntity* Coin() const { return m_Coin.Get(); }

 protected:
  void Release(bool /*isShutdown*/) override {
    if (m_Coin) m_Coin->Object().Destroy();
  }

 private:
  engine::Handle<CoinEntity> m_Coin;
};

}  // namespace activities
