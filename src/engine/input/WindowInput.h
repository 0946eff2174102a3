// Reads the desktop window's events into the input: the mouse or a finger is the pointer, the wheel scrolls,
// Escape is the back key, and minimising pauses the app. Text fields get the system's clipboard and text
// input.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Input;
class Window;

class WindowInput {
 public:
  /// Gives the input a text device of the system's.
  WindowInput(const Window& window, Input& input);

  /// Queues every event that has arrived since the last call; the engine's next frame applies them. A change
  /// of the window's size reaches the engine at once.
  void Poll();

 private:
  int FingerId(std::int64_t systemId);

  const Window& m_Window;
  Input& m_Input;
  std::vector<std::int64_t> m_Fingers;  ///< The system's ids of the fingers that are down, by our id.
  bool m_Minimised = false;
};

}  // namespace engine
