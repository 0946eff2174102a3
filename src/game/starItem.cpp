#include "game/starItem.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"

namespace game {

void starItem::OnCreate() {
  star = &Object().At("star");
  m_Burst = &Object().Get<engine::SkeletonAnimation>("burst");
  eff = &Object().At("lizi");
}

void starItem::DoMove(engine::Vec2 end, float rotation, float time, std::function<void()> onComplete,
                      bool down) {
  star->SetActive(true);
  m_Burst->Object().SetActive(false);
  eff->SetActive(true);
  star->GetTransform().SetLocalRotation(0);
  StarSequence.Kill();

  engine::SceneObject& self = Object();
  StarSequence = engine::NewSequence(self);
  if (down) {
    StarSequence.AppendInterval(kDropDelaySeconds)
        .Append(engine::LocalMoveTo(self, self.GetTransform().LocalPosition() + starBigenMove, kDropSeconds));
  }
  StarSequence.Append(engine::RotateTo(*star, rotation, kTurnSeconds))
      .Append(engine::MoveTo(self, end, time).SetEase(engine::Ease::InQuad))
      .AppendCallback([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        star->SetActive(false);
        eff->SetActive(false);
        m_Burst->Object().SetActive(true);
        m_Burst->ClearTracks();
        m_Burst->SetAnimation(0, "burst", false);
      })
      .AppendInterval(kBurstSeconds)
      .AppendCallback([this] { Object().SetActive(false); });
  StarSequence.SetRealTime();
}

}  // namespace game
