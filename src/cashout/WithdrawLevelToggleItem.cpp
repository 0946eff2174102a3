#include "cashout/WithdrawLevelToggleItem.h"

#include <string>

#include "cashout/WithdrawEvents.h"
#include "cashout/WithdrawManager.h"
#include "core/Format.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/reference/ReferencePool.h"
#include "ui/UIExtension.h"

namespace cashout {

void WithdrawLevelToggleItem::BindUI() {
  WithdrawToggleItem::BindUI();
  m_AmountText = &Object().Get<engine::Text>("Background/layout_group/text_amount");
  m_AmountChooseText = &Object().Get<engine::Text>("Background/layout_group/text_amount_choose");
  m_GoldRatioText = &Object().Get<engine::Text>("Background/layout_group/text_ratio");
}

void WithdrawLevelToggleItem::OnToggleValueChanged(bool isOn) {
  WithdrawToggleItem::OnToggleValueChanged(isOn);
  if (isOn) {
    auto params = framework::ReferencePool::Acquire<WithdrawNotifyParams>();
    params->Id = m_Id;
    params->Type = WithdrawToggleType::Level;
    framework::Events().Fire(this, WithdrawToggleChangeEventArgs::Create(params));
  }
  ShowChosen(isOn);
}

void WithdrawLevelToggleItem::Init(bool isSelected, int id) {
  WithdrawToggleItem::Init(isSelected, id);
  Object().SetName(core::Format("level_{0}", id));
  for (engine::Text* text : {m_AmountText.Get(), m_AmountChooseText.Get(), m_GoldRatioText.Get()}) {
    text->SetText("-");
  }
  // The tier as the selected method pays it: its own amount, price and currency, which the order uses.
  const WithdrawManager& manager = WithdrawManager::Instance();
  const WithdrawModel& model = manager.Model();
  const WithdrawLevelInfo* level = model.GetLevelInfo(model.CurrentSelectWithdrawMethondId, id);
  const WithdrawTypeConfig* method = model.GetCurrentWithdrawTypeInfo();
  if (level) {
    const std::string amount =
        core::Format("{0}{1}", method ? method->currency_type : std::string(), level->amount.num.ToString());
    m_AmountText->SetLiteralText(amount);
    m_AmountChooseText->SetLiteralText(amount);
    m_GoldRatioText->SetText(core::Format("≈{0} <sprite={1}>",
                                          ui::UIExtension::FormatCoinDisplay(level->gold),
                                          static_cast<int>(manager.GetWithdrawType())));
  }
  m_GoldRatioText->Object().SetActive(true);
  ShowChosen(IsOn());
}

void WithdrawLevelToggleItem::ShowChosen(bool isOn) {
  m_AmountChooseText->Object().SetActive(isOn);
  m_AmountText->Object().SetActive(!isOn);
}

}  // namespace cashout
