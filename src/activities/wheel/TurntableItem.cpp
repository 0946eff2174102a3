#include "activities/wheel/TurntableItem.h"

#include <algorithm>
#include <utility>

#include "core/Format.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace activities {

void TurntableItem::Load(engine::Properties& properties) {
  std::vector<std::string> names;
  if (properties.Read("sprites", names) && !names.empty()) m_Sprites = std::move(names);
}

void TurntableItem::OnCreate() {
  m_Image = Object().Get<engine::Image>("Image");
  m_Num = Object().Get<engine::Text>("num");
}

void TurntableItem::SetItemInfo(const data::RewardItem& reward, int iconVariant) {
  ShowSprite(iconVariant == 1 ? 0 : iconVariant == 2 ? 1 : 2);
  m_Num->SetText(core::ToText(reward.num, "N0"));
}

void TurntableItem::SetDefaultInfo() {
  ShowSprite(0);
  m_Num->SetText("-");
}

std::string TurntableItem::AmountText() const {
  return m_Num ? m_Num->GetText() : std::string();
}

void TurntableItem::ShowSprite(std::size_t index) {
  m_SpriteName = m_Sprites[std::min(index, m_Sprites.size() - 1)];
  m_Image->SetSpriteByName(m_SpriteName);
  m_Image->SetNativeSize();
}

}  // namespace activities
