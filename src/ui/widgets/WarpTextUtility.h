// Bends its text into an arch, one character after another. Nothing starts the bending on its own: a form
// that wants the arch runs WarpText() as a routine of this component.
#pragma once

#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "ui/AnimationCurve.h"

namespace engine {
class Text;
}

namespace ui {

class WarpTextUtility : public engine::Component {
 public:
  static constexpr float kCurveScale = 1;
  /// How many units the curve's value is worth, per unit of kCurveScale.
  static constexpr float kCurveUnits = 10;
  /// The pause between one character's bend and the next.
  static constexpr double kCharacterSeconds = 0.025;

  /// Rises to the middle and comes down again.
  static AnimationCurve VertexCurve() { return {{{0, 0}, {0.5f, 2}, {1, 0}}}; }

  /// Bends the text one character at a time, and ends when all of it is bent.
  engine::Task<> WarpText();

 protected:
  void OnCreate() override;

 private:
  engine::Handle<engine::Text> m_TextComponent;
};

}  // namespace ui
