#include "cashout/WithdrawCheckDropdown.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace cashout {

void WithdrawCheckDropdown::OnCreate() {
  Dropdown::OnCreate();
  m_Arrow = Object().Find("Arrow");
}

void WithdrawCheckDropdown::OnListShown(engine::SceneObject& list, engine::Button& blocker) {
  m_BlockerClick = blocker.OnClick([this] { Hide(); });
  if (engine::SceneObject* content = list.Find("Viewport/Content"); content && !content->Children().empty()) {
    if (engine::SceneObject* divider = content->Children().back()->Find("Item Background")) {
      divider->SetActive(false);
    }
  }
}

}  // namespace cashout
