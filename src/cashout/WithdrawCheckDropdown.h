// The PIX key-type dropdown: a tap on the blocker behind the open list closes it, and the last entry
// draws no divider under itself.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/task/Subscription.h"
#include "engine/ui/Dropdown.h"

namespace cashout {

class WithdrawCheckDropdown final : public engine::Dropdown {
 protected:
  void OnCreate() override;
  void OnListShown(engine::SceneObject& list, engine::Button& blocker) override;

 private:
  engine::Handle<engine::SceneObject> m_Arrow;
  engine::Subscription m_BlockerClick;
};

}  // namespace cashout
