/*
 * Fills one slot with a reward's amount and requests its icon, whose size is settled later, in the
 * loading callback. The child lookups happen on the first use and are kept for later rewards.
 */
#include "activities/rewards/RewardPopItem.h"

#include "activities/tasks/TaskManager.h"
#include "core/Format.h"
#include "data/AssetUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace activities {

void RewardPopItem::Bind() {
  if (m_Bound) return;
  m_Bound = true;
  icon = Object().Get<engine::Image>("icon");
  num = Object().Get<engine::Text>("num");
}

void RewardPopItem::ShowReward(const data::RewardItem& reward) {
  Bind();
  Object().SetActive(true);
  const bool enlarge = reward.type != data::RewardItem::kGoldType;
  const std::string path =
      data::AssetUtility::GetTaskRewardIconAsset(TaskManager::RewardIconName(reward.id, true));
  ui::UIExtension::SetImageBySpriteUrl(*icon, path, [image = icon, enlarge] {
    if (!image) return;
    // Going back to the native size first keeps the enlargement from piling up when the slot is
    // reused: a prop icon 100 wide becomes 120 each time, not 144 the second time.
    image->SetNativeSize();
    if (enlarge) {
      engine::Transform& transform = image->GetTransform();
      transform.SetSize(transform.Size() * kPropEnlargement);
    }
  });
  num->SetText("x" + core::ToText(reward.num, "N0"));
}

}  // namespace activities
