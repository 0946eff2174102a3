/*
 * Fills one line of a chest's tip and finds its icon and text on first use, so a line that is only
 * ever hidden looks up neither.
 */
#include "activities/tasks/TipRewardItem.h"

#include "activities/tasks/TaskManager.h"
#include "core/Format.h"
#include "data/AssetUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"

namespace activities {

void TipRewardItem::Bind() {
  if (m_Bound) return;
  icon = m_Line->Get<engine::Image>("icon");
  num = m_Line->Get<engine::Text>("num");
  m_Bound = true;
}

void TipRewardItem::SetRewardInfo(const data::RewardItem& item, float x) {
  Bind();
  m_Line->SetActive(true);
  // An amount of 5 reads "x5".
  num->SetText("x" + core::ToText(item.num, "N0"));
  engine::Transform& transform = m_Line->GetTransform();
  transform.SetLocalPosition({x, transform.LocalPosition().y});
  // The sprite may arrive after the line is gone, so the callback holds its own handle and checks
  // it.
  engine::Handle<engine::Image> image = icon;
  ui::UIExtension::SetImageBySpriteUrl(
      *icon, data::AssetUtility::GetTaskRewardIconAsset(TaskManager::RewardIconName(item.id, true)), [image] {
        // The size can follow the sprite only once that has been set.
        if (image) image->SetNativeSize();
      });
}

void TipRewardItem::Hide() {
  m_Line->SetActive(false);
}

}  // namespace activities
