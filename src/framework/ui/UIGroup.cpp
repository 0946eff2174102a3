#include "framework/ui/UIGroup.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/task/Guarded.h"
#include "framework/ui/FormLogic.h"

namespace framework {

UIGroup::UIGroup(std::string name, int depth, engine::SceneObject& object)
    : m_Name(std::move(name)), m_Depth(depth), m_Object(object) {}

std::vector<FormLogic*> UIGroup::Forms() const {
  std::vector<FormLogic*> forms;
  for (const auto& handle : m_Forms) {
    FormLogic* form = handle.Get();
    if (form && form->IsOpen()) forms.push_back(form);
  }
  return forms;
}

FormLogic* UIGroup::GetForm(std::string_view assetName) const {
  for (FormLogic* form : Forms()) {
    if (form->AssetName() == assetName) return form;
  }
  return nullptr;
}

void UIGroup::PutOnTop(FormLogic& form) {
  std::erase_if(m_Forms, [&](const auto& handle) { return !handle || handle.Get() == &form; });
  m_Forms.insert(m_Forms.begin(), engine::Handle<FormLogic>(form));
  form.Object().SetSiblingIndex(SIZE_MAX);
  m_Changed = true;
}

void UIGroup::Remove(FormLogic& form) {
  std::erase_if(m_Forms, [&](const auto& handle) { return !handle || handle.Get() == &form; });
  m_Changed = true;
}

// The handlers may open and close forms of this group; the stack is then walked again from the top.
void UIGroup::Refresh() {
  if (m_Refreshing) {
    m_Changed = true;
    return;
  }
  m_Refreshing = true;
  do {
    m_Changed = false;
    std::vector<engine::Handle<FormLogic>> stack;
    for (FormLogic* form : Forms()) stack.emplace_back(form);
    bool covered = false;
    bool paused = false;
    const int count = static_cast<int>(stack.size());
    for (int index = 0; index < count && !m_Changed; ++index) {
      FormLogic* form = stack[index].Get();
      if (!form || !form->IsOpen() || form->m_Group != this) continue;
      const bool pausesCovered = form->m_PausesCovered;
      RefreshForm(*form, count - index, covered, paused);
      covered = true;
      paused = paused || pausesCovered;
    }
  } while (m_Changed);
  m_Refreshing = false;
}

void UIGroup::RefreshForm(FormLogic& form, int depthInGroup, bool covered, bool paused) {
  const engine::Handle<FormLogic> handle(form);
  const int serialId = form.m_SerialId;
  // Each step may close the form or change the stack; what follows is then left to the next walk.
  const auto call = [&](auto step) {
    if (!handle || form.m_SerialId != serialId || m_Changed) return;
    engine::Guarded("a form's step", [&] { step(); });
  };

  if (form.m_DepthInGroup != depthInGroup) {
    call([&] {
      form.m_DepthInGroup = depthInGroup;
      form.OnDepthChanged(m_Depth, depthInGroup);
    });
  }
  if (covered && !form.m_Covered) {
    call([&] {
      form.m_Covered = true;
      form.OnCover();
    });
  }
  if (paused && !form.m_Paused) {
    call([&] {
      form.m_Paused = true;
      form.OnPause();
    });
  }
  if (!paused && form.m_Paused) {
    call([&] {
      form.m_Paused = false;
      form.OnResume();
    });
  }
  if (!covered && form.m_Covered) {
    call([&] {
      form.m_Covered = false;
      form.OnReveal();
    });
  }
}

}  // namespace framework
