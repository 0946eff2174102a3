#include "cashout/WithdrawToggleItem.h"

#include "data/SoundExtension.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "framework/Framework.h"
#include "framework/sound/SoundComponent.h"

namespace cashout {

void WithdrawToggleItem::BindUI() {
  m_Toggle = &Object().Get<engine::Toggle>();
  m_ValueChanged = m_Toggle->OnValueChanged([this](bool isOn) { OnToggleValueChanged(isOn); });
}

void WithdrawToggleItem::OnToggleValueChanged(bool isOn) {
  // A second finger on the rows changes nothing here; the rows still hear a toggle that is on.
  if (engine::Engine::Current().GetInput().TouchCount() > 1) return;
  if (isOn) {
    if (auto* sound = framework::Framework::Find<framework::SoundComponent>())
      data::SoundExtension::PlayUISound(*sound, data::SoundExtension::kClickSound);
  }
  m_Toggle->SetOnSilently(isOn);
}

void WithdrawToggleItem::Init(bool isSelected, int id) {
  m_Id = id;
  m_Toggle->SetOn(isSelected);
}

bool WithdrawToggleItem::IsOn() const {
  return m_Toggle && m_Toggle->IsOn();
}

}  // namespace cashout
