// The system's side of typing: its clipboard, and the keyboard that it may put on the screen.
#pragma once

#include <string>

namespace engine {

class TextDevice {
 public:
  virtual ~TextDevice() = default;

  /// A text field gained or lost the focus.
  virtual void SetTyping(bool typing) = 0;
  virtual bool IsKeyboardOnScreen() const = 0;
  virtual std::string Clipboard() const = 0;
  virtual void SetClipboard(const std::string& text) = 0;
};

}  // namespace engine
