// The desktop's side of typing: its clipboard, and its text input, which runs while a text field has the
// focus.
#pragma once

#include "engine/input/TextDevice.h"

namespace engine {

class SystemTextDevice final : public TextDevice {
 public:
  /// Needs the display of a window.
  SystemTextDevice();

  void SetTyping(bool typing) override;
  /// A desktop types on its own keyboard.
  bool IsKeyboardOnScreen() const override { return false; }
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
};

}  // namespace engine
