// One coin of the coin burst: the coin itself ("coin") and the flash it makes where it lands ("fire").
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class SkeletonAnimation;
}

namespace activities {

class CoinEntity final : public engine::Component {
 public:
  static constexpr const char* kLandAnimation = "animation";

  /// Shows the coin, ready to fly.
  void Ready();
  /// Hides the coin and plays the flash once.
  void Land();

 private:
  void Bind();

  engine::Handle<engine::SceneObject> m_Coin;
  engine::Handle<engine::SceneObject> m_Fire;
  engine::Handle<engine::SkeletonAnimation> m_FireAnimation;
  bool m_Bound = false;
};

}  // namespace activities
