// A stack of open forms at one depth. It tells them when they are covered, paused or moved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace framework {

class FormLogic;

/// Sits on a group's object and turns the group's depth into a drawing order.
class UIGroupHelper : public engine::Component {
 public:
  virtual void SetDepth(int depth) = 0;
};

class UIGroup {
 public:
  UIGroup(std::string name, int depth, engine::SceneObject& object);

  const std::string& Name() const { return m_Name; }
  int Depth() const { return m_Depth; }
  engine::SceneObject& Object() const { return *m_Object; }

  /// Topmost first.
  std::vector<FormLogic*> Forms() const;
  /// The topmost open form of that asset, or null.
  FormLogic* GetForm(std::string_view assetName) const;
  bool HasForm(std::string_view assetName) const { return GetForm(assetName) != nullptr; }

 private:
  friend class UIComponent;

  void PutOnTop(FormLogic& form);
  void Remove(FormLogic& form);
  void Refresh();
  void RefreshForm(FormLogic& form, int depthInGroup, bool covered, bool paused);

  std::string m_Name;
  int m_Depth;
  engine::Handle<engine::SceneObject> m_Object;
  std::vector<engine::Handle<FormLogic>> m_Forms;  ///< Topmost first.
  bool m_Changed = false;
  bool m_Refreshing = false;
};

}  // namespace framework
