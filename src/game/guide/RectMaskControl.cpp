/*
 * Fits a mask's box hole to a target and filters taps by that target's rectangle. SetCurTarget
 * stores the target that IsRaycastLocationValid later tests against.
 */
#include "game/guide/RectMaskControl.h"

#include "data/UserInfos.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HoleMask.h"
#include "game/guide/GuideInfoCollect.h"

namespace game {
namespace {

constexpr int kWithdrawGuideStep = 2;

}  // namespace

void RectMaskControl::OnCreate() {
  if (auto* mask = Object().TryGet<engine::HoleMask>()) m_Material = &mask->GetMaterial();
}

void RectMaskControl::OnDestroy() {
  if (m_Material) m_Material->SetVector("Rect", {});
}

bool RectMaskControl::IsRaycastLocationValid(engine::Vec2 /*screenPoint*/, engine::Vec2 worldPoint) const {
  return !(Target && Target->GetTransform().ContainsWorldPoint(worldPoint));
}

void RectMaskControl::SetCurTarget(engine::SceneObject& target) {
  Target = target;
  // The target is stored before this check, so taps are filtered even on an object without a
  // HoleMask.
  if (!m_Material) return;
  const engine::Transform& own = GetTransform();
  const engine::Rect world = target.GetTransform().WorldRect();
  // Both corners are converted to the mask's own space, so the centre and size below are in its
  // units.
  const engine::Vec2 min = own.ToLocal(world.min);
  const engine::Vec2 max = own.ToLocal(world.max);
  const engine::Vec2 centre = (min + max) * 0.5f;
  const engine::Vec2 size = max - min;
  m_Material->SetFloat("_MaskType", 2);
  m_Material->SetFloat("_Raid", kCornerRadius);
  const auto* collect = target.TryGet<GuideInfoCollect>();
  // A 300 by 100 target gets a hole of 190 by 100 here, and otherwise one of 170 by 80 with its
  // centre moved by 10 in y.
  if (collect && collect->GuideId == data::UserInfos::kWithdrawGuide &&
      collect->GuideStep == kWithdrawGuideStep) {
    m_Material->SetVector("_Origin", {centre.x, centre.y, size.x - 110, size.y});
  } else {
    m_Material->SetVector("_Origin", {centre.x, centre.y + 10, size.x - 130, size.y - 20});
  }
}

}  // namespace game
