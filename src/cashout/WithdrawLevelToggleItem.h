// A tier of the withdraw screen: the money it pays, in the selected method's currency, and its price in
// coins or hearts. It shows the tier that an order of the selected method would pay.
#pragma once

#include "cashout/WithdrawToggleItem.h"

namespace engine {
class Text;
}

namespace cashout {

class WithdrawLevelToggleItem final : public WithdrawToggleItem {
 public:
  void BindUI() override;
  void OnToggleValueChanged(bool isOn) override;
  void Init(bool isSelected, int id) override;

  const engine::Text& AmountText() const { return *m_AmountText; }
  const engine::Text& GoldRatioText() const { return *m_GoldRatioText; }

 private:
  void ShowChosen(bool isOn);

  engine::Handle<engine::Text> m_AmountText;
  engine::Handle<engine::Text> m_AmountChooseText;
  engine::Handle<engine::Text> m_GoldRatioText;
};

}  // namespace cashout
