// What the outside world tells the game, as plain values: the window, the driver and the tests all feed
// these.
#pragma once

#include <string>
#include <variant>

#include "engine/Geometry.h"

namespace engine {

enum class PointerButton { Primary, Secondary, Middle };
enum class PointerPhase { Down, Move, Up, Cancel };
enum class Key { Back, Backspace, Delete, Left, Right, Home, End, Enter, Paste };

/// The mouse, or one finger. Positions are screen points: layout units from the bottom left.
struct PointerInput {
  static constexpr int kMouse = -1;

  PointerPhase phase = PointerPhase::Move;
  Vec2 position{};
  int id = kMouse;  ///< Fingers count from 0. Only the mouse hovers.
  PointerButton button = PointerButton::Primary;
};

struct WheelInput {
  Vec2 position{};
  Vec2 notches{};  ///< y is positive away from the user.
};

struct KeyInput {
  Key key = Key::Back;
  bool down = true;
};

struct TextInput {
  std::string text;  ///< UTF-8
};

struct FocusInput {
  bool focused = true;
};

struct PauseInput {
  bool paused = false;
};

struct QuitInput {};

using InputEvent =
    std::variant<PointerInput, WheelInput, KeyInput, TextInput, FocusInput, PauseInput, QuitInput>;

}  // namespace engine
