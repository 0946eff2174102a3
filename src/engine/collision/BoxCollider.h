// A box that can be found by a point, and that as a trigger notices other boxes leaving it.
#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/task/Signal.h"

namespace engine {

class BoxCollider : public Component {
 public:
  BoxCollider() { EnableUpdates(); }

  /// The enabled collider that holds the world point (of several, the last in scene order), or null.
  static BoxCollider* At(Vec2 worldPoint);

  /// The box is centred on the object's rectangle, and has its size until one is set.
  void SetSize(Vec2 size) { m_Size = size; }
  void SetTrigger(bool isTrigger) { m_IsTrigger = isTrigger; }
  bool Contains(Vec2 worldPoint) const;

  /// For a trigger: a collider that overlapped it in the last frame is still there but no longer does.
  Subscription OnTriggerExit(std::function<void(BoxCollider&)> handler) {
    return m_Exit.Connect(std::move(handler));
  }

 protected:
  void Load(Properties& properties) override;
  void OnLateUpdate() override;
  void OnDisable() override { m_Inside.clear(); }

 private:
  Rect LocalBox() const;
  bool Overlaps(const BoxCollider& other) const;

  std::optional<Vec2> m_Size;
  bool m_IsTrigger = false;
  std::vector<Handle<BoxCollider>> m_Inside;
  Signal<BoxCollider&> m_Exit;
};

}  // namespace engine
