#include "activities/wheel/TurntableItem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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
  EnableUpdates();
}

void TurntableItem::SetItemInfo(const data::RewardItem& reward, int iconVariant) {
  ShowSprite(iconVariant == 1 ? 0 : iconVariant == 2 ? 1 : 2);
  m_Num->SetText(core::ToText(reward.num, "N0"));
}

void TurntableItem::SetDefaultInfo() {
  ShowSprite(0);
  m_Num->SetText("-");
}

void TurntableItem::OnLateUpdate() {
  if (!m_Num) return;
  // How far the slot's up leans from the screen's; a slot lying on its side keeps the way it had, so that
  // the amounts at the wheel's sides do not flicker between the two at rest.
  const double lean = std::cos(Object().GetTransform().WorldRotation() * std::numbers::pi / 180.0);
  constexpr double kSideways = 0.05;
  const bool turned = lean < -kSideways || (m_NumTurned && lean < kSideways);
  if (turned == m_NumTurned) return;
  m_NumTurned = turned;
  m_Num->Object().GetTransform().SetLocalRotation(turned ? 180.0f : 0.0f);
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
