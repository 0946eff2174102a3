// A floating button beside the page that the player can drag anywhere; let go, it settles at the nearer side
// of the screen.
#pragma once

#include "engine/Geometry.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace activities {

class H5GoldBehaviour final : public engine::Component, public engine::DragHandler {
 public:
  /// The anchored x of either side.
  static constexpr float kSideX = 390;
  static constexpr float kSettleSeconds = 0.2f;

 protected:
  void OnStart() override;
  void OnGrab(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 private:
  engine::Vec2 m_Offset{};
};

}  // namespace activities
