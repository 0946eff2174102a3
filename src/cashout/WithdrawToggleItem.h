// One toggle of the withdraw screen's rows, a tier or a payout method. The screen clones the template,
// binds it and gives it an id; a toggle turned on tells the screen through WithdrawToggleChangeEventArgs.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/task/Subscription.h"

namespace engine {
class Toggle;
}

namespace cashout {

class WithdrawToggleItem : public engine::Component {
 public:
  /// Finds the toggle and the texts, and listens to the toggle.
  virtual void BindUI();
  /// Reacts to the toggle the player turned: the click when it turns on, and the new state.
  virtual void OnToggleValueChanged(bool isOn);
  /// Takes the id, sets the toggle and fills the texts.
  virtual void Init(bool isSelected, int id);

  int Id() const { return m_Id; }
  bool IsOn() const;
  engine::Toggle& GetToggle() const { return *m_Toggle; }

 protected:
  engine::Handle<engine::Toggle> m_Toggle;
  int m_Id = 0;

 private:
  engine::Subscription m_ValueChanged;
};

}  // namespace cashout
