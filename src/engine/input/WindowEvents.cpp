/*
 * Drains SDL's event queue and pushes the events it knows into the engine's input, in the order
 * they arrived. KeyOf and ButtonOf translate SDL's codes and return nothing for those the engine
 * does not use, which are then dropped. Mouse coordinates go through toScreen first. A size change
 * is the exception: it goes to the engine at once instead of into the input.
 */
#include "engine/input/WindowEvents.h"

#include <optional>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

std::optional<Key> KeyOf(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    // Paste has two shortcuts: V with Ctrl or the GUI key, and Insert with Shift. A plain V gives
    // no key here; its letter arrives as SDL_TEXTINPUT.
    case SDLK_v:
      if (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) return Key::Paste;
      return std::nullopt;
    case SDLK_INSERT:
      if (event.keysym.mod & KMOD_SHIFT) return Key::Paste;
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Primary;
    case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}

}  // namespace

void ReadWindowEvents(const Window& window, Engine& engine) {
  Input& input = engine.GetInput();
  // The screen size is asked for at every use, because a size change handled earlier in the loop
  // may have altered it.
  const auto toScreen = [&](int x, int y) {
    return window.ToScreen({static_cast<float>(x), static_cast<float>(y)}, engine.ScreenSize());
  };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: input.Push(QuitInput{}); break;
      case SDL_MOUSEMOTION:
        input.Push(
            PointerInput{.phase = PointerPhase::Move, .position = toScreen(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (const auto button = ButtonOf(event.button.button)) {
          input.Push(PointerInput{
              .phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
              .position = toScreen(event.button.x, event.button.y),
              .button = *button,
          });
        }
        break;
      case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        // The position comes from SDL's mouse state, not from the wheel event.
        SDL_GetMouseState(&x, &y);
        // A flipped wheel reports both axes with the opposite sign, so -1 times -1 gives 1 notch
        // again.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        input.Push(WheelInput{.position = toScreen(x, y),
                              .notches = Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip});
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (const auto key = KeyOf(event.key)) {
          // A held back key goes down once; a held backspace repeats.
          if (*key == Key::Back && event.key.repeat) break;
          // Releases go in as well, with down false, so whoever reads the event must check the
          // flag.
          input.Push(KeyInput{.key = *key, .down = event.type == SDL_KEYDOWN});
        }
        break;
      case SDL_TEXTINPUT: input.Push(TextInput{event.text.text}); break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: input.Push(FocusInput{true}); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: input.Push(FocusInput{false}); break;
          case SDL_WINDOWEVENT_MINIMIZED: input.Push(PauseInput{true}); break;
          case SDL_WINDOWEVENT_RESTORED: input.Push(PauseInput{false}); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: engine.SetWindowSize(window.PixelSize()); break;
          default: break;
        }
        break;
      default: break;
    }
  }
}

}  // namespace engine
