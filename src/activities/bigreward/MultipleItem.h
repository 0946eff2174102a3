// One multiplier cell of the big reward: its plain look and its selected look.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace activities {

class MultipleItem final : public engine::Component {
 public:
  void SetSelected(bool selected);
  bool IsSelected() const { return m_Selected; }
  /// The cell draws only its selection; there is nothing else to bring up to date.
  void Refresh();

  /// The cell's place in its row, from 0.
  int index = 0;

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::SceneObject> m_Unselect;
  engine::Handle<engine::SceneObject> m_Select;
  bool m_Selected = false;
};

}  // namespace activities
