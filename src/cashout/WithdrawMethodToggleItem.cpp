#include "cashout/WithdrawMethodToggleItem.h"

#include "cashout/WithdrawEvents.h"
#include "core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/reference/ReferencePool.h"
#include "ui/UIExtension.h"

namespace cashout {

void WithdrawMethodToggleItem::BindUI() {
  WithdrawToggleItem::BindUI();
  m_icon = &Object().Get<engine::Image>("Background/img_icon");
  m_NameText = &Object().Get<engine::Text>("Background/text_name");
  m_NameChooseText = &Object().Get<engine::Text>("Background/text_name_choose");
}

void WithdrawMethodToggleItem::OnToggleValueChanged(bool isOn) {
  WithdrawToggleItem::OnToggleValueChanged(isOn);
  if (isOn) {
    auto params = framework::ReferencePool::Acquire<WithdrawNotifyParams>();
    params->Id = m_Id;
    params->Type = WithdrawToggleType::Method;
    framework::Events().Fire(this, WithdrawToggleChangeEventArgs::Create(params));
  }
  ShowChosen(isOn);
}

void WithdrawMethodToggleItem::Init(bool isSelected, int id) {
  WithdrawToggleItem::Init(isSelected, id);
  Object().SetName(core::Format("method_{0}", id));
  const auto& localization = framework::Framework::Get<framework::LocalizationComponent>();
  const std::string name = localization.GetString(core::Format("Withdraw.{0}", id));
  m_NameText->SetText(name);
  m_NameChooseText->SetText(name);
  ui::UIExtension::SetImageBySpriteUrl(*m_icon, core::Format(kIconPath, id));
  ShowChosen(IsOn());
}

void WithdrawMethodToggleItem::ShowChosen(bool isOn) {
  m_NameChooseText->Object().SetActive(isOn);
  m_NameText->Object().SetActive(!isOn);
}

}  // namespace cashout
