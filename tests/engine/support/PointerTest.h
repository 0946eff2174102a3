// An engine test that plays the pointer and the keys, in world units: the screen's centre is the origin.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {

class PointerTest : public EngineTest {
 protected:
  ~PointerTest() override { world.Clear(); }

  Vec2 Screen(Vec2 point) const { return point - world.ScreenRect().min; }

  void Pointer(PointerPhase phase, Vec2 point, int id = PointerInput::kMouse) {
    input.Push(PointerInput{.phase = phase, .position = Screen(point), .id = id});
  }
  /// Presses and releases in one frame.
  void Tap(Vec2 point) {
    Pointer(PointerPhase::Down, point);
    Pointer(PointerPhase::Up, point);
    StepFrames();
  }
  /// Presses, moves in even steps of a frame each, and releases in the frame after the last move.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Pointer(PointerPhase::Down, from);
    StepFrames();
    for (int i = 1; i <= frames; ++i) {
      Pointer(PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      StepFrames();
    }
    Pointer(PointerPhase::Up, to);
    StepFrames();
  }
  void Key(engine::Key key, bool down) { input.Push(KeyInput{.key = key, .down = down}); }

  /// Counts the clicks of every button under the root in `clicks`, by object name.
  void CountClicks(SceneObject& root) {
    for (Button* button : root.AllInChildren<Button>()) {
      subscriptions.push_back(button->OnClick([this, name = button->Object().Name()] { ++clicks[name]; }));
    }
  }

  Input& input = engine.GetInput();
  std::map<std::string, int> clicks;
  std::vector<Subscription> subscriptions;
};

}  // namespace engine
