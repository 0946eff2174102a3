/*
 * Replays a staggered flight on a fixed set of stars, gathered once from the group's children.
 */
#include "activities/tasks/FlyStarItem.h"

#include <cstddef>

#include "engine/tween/Tweening.h"

namespace activities {

FlyStarItem::FlyStarItem(engine::SceneObject& group) {
  for (const auto& child : group.Children()) m_Stars.emplace_back(*child);
}

void FlyStarItem::Show(engine::Vec2 target) {
  for (std::size_t i = 0; i < m_Stars.size(); ++i) {
    engine::SceneObject* star = m_Stars[i].Get();
    if (!star) continue;
    // An older flight would otherwise keep pulling the star and hide it in the middle of the new
    // one.
    engine::KillTweensOf(*star);
    star->SetActive(true);
    star->GetTransform().SetLocalPosition({0, 0});
    star->GetTransform().SetLocalScale(1);
    engine::Handle<engine::SceneObject> handle(*star);
    // Star 0 lands after 0.4 s; star 3 waits 0.3 s and lands after 0.7 s.
    engine::MoveTo(*star, target, kFlightSeconds)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kStagger * static_cast<float>(i))
        .OnComplete([handle] {
          if (handle) handle->SetActive(false);
        });
  }
}

}  // namespace activities
