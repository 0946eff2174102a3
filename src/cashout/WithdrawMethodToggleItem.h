// A payout method of the withdraw screen: its badge and its name.
#pragma once

#include "cashout/WithdrawToggleItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace cashout {

class WithdrawMethodToggleItem final : public WithdrawToggleItem {
 public:
  /// The badge of method {0}.
  static constexpr const char* kIconPath = "Assets/Game/UI/UISprites/Withdraw/payout_type_{0}.png";

  void BindUI() override;
  void OnToggleValueChanged(bool isOn) override;
  void Init(bool isSelected, int id) override;

  const engine::Text& NameText() const { return *m_NameText; }

 private:
  void ShowChosen(bool isOn);

  engine::Handle<engine::Image> m_icon;
  engine::Handle<engine::Text> m_NameText;
  engine::Handle<engine::Text> m_NameChooseText;
};

}  // namespace cashout
