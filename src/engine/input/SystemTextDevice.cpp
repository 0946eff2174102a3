/*
 * Hands typing and clipboard requests straight to SDL and keeps no state of its own.
 */
#include "engine/input/SystemTextDevice.h"

#include <memory>

#include <SDL.h>

namespace engine {

SystemTextDevice::SystemTextDevice() {
  SDL_StopTextInput();  // until a text field takes the focus
}

void SystemTextDevice::SetTyping(bool typing) {
  if (typing) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

std::string SystemTextDevice::Clipboard() const {
  // SDL allocates the text and leaves it to the caller to free, hence the deleter.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? std::string(text.get()) : std::string();
}

void SystemTextDevice::SetClipboard(const std::string& text) {
  SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
