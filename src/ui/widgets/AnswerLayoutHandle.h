// Keeps its rectangle at most 450 units wide, for a box that its content would stretch further; the height
// is left alone.
#pragma once

#include "engine/scene/Component.h"

namespace ui {

class AnswerLayoutHandle : public engine::Component {
 public:
  static constexpr float kMaxWidth = 450;

  AnswerLayoutHandle() { EnableUpdates(); }

 protected:
  void OnUpdate() override;
};

}  // namespace ui
