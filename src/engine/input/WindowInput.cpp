/*
 * Polls SDL and queues what the engine understands as input events, turning window coordinates
 * into screen points on the way. Mouse events that SDL makes up from touches are skipped, because
 * the finger events are read themselves. FingerId gives a finger a small id, its place in
 * m_Fingers, and Poll frees that place once the Up event is queued. m_Minimised pairs a pause from
 * minimising with one resume. The constructor also gives the input its text device, which goes to
 * SDL for typing and the clipboard.
 */
#include "engine/input/WindowInput.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TextDevice.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

class SystemTextDevice final : public TextDevice {
 public:
  void SetTyping(bool typing) override {
    if (typing) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
  /// A desktop types on its own keyboard.
  bool IsKeyboardOnScreen() const override { return false; }
  std::string Clipboard() const override {
    // SDL allocates the text, and the deleter returns it with SDL_free. A null result becomes an
    // empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? std::string(text.get()) : std::string();
  }
  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

std::optional<PointerButton> ButtonOf(std::uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Primary;
    case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
  }
}

// Paste is V with Ctrl or the GUI key, or Insert with Shift. Escape and the system's back key are
// not here, since Poll treats them by other rules.
std::optional<Key> EditingKey(const SDL_KeyboardEvent& event) {
  const bool command = (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
  switch (event.keysym.sym) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_v: return command ? std::optional(Key::Paste) : std::nullopt;
    case SDLK_INSERT: return (event.keysym.mod & KMOD_SHIFT) ? std::optional(Key::Paste) : std::nullopt;
    default: return std::nullopt;
  }
}

}  // namespace

WindowInput::WindowInput(const Window& window, Input& input) : m_Window(window), m_Input(input) {
  m_Input.SetTextDevice(std::make_unique<SystemTextDevice>());
  SDL_StopTextInput();  // until a text field takes the focus
}

void WindowInput::Poll() {
  const Vec2 screen = Engine::Current().ScreenSize();
  const auto toScreen = [&](float x, float y) { return m_Window.ToScreen({x, y}, screen); };
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const auto button = ButtonOf(event.button.button);
        // A touch can arrive twice, as a finger event and as a mouse event with this id; taking
        // both would press twice.
        if (event.button.which == SDL_TOUCH_MOUSEID || !button) break;
        m_Input.Push(PointerInput{
            .phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
            .position = toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
            .button = *button});
        break;
      }
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        m_Input.Push(PointerInput{
            .phase = PointerPhase::Move,
            .position = toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        break;
      case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        m_Input.Push(WheelInput{.position = toScreen(static_cast<float>(x), static_cast<float>(y)),
                                .notches = Vec2{event.wheel.preciseX, event.wheel.preciseY} * flip});
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        SDL_Window* window = SDL_GetWindowFromID(event.tfinger.windowID);
        int width = 0;
        int height = 0;
        // Finger positions run from 0 to 1 across the window, so they are scaled by its size: 0.25
        // in a window 800 wide is 200.
        if (window) SDL_GetWindowSize(window, &width, &height);
        const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
        const int id = FingerId(event.tfinger.fingerId);
        m_Input.Push(PointerInput{.phase = phase,
                                  .position = toScreen(event.tfinger.x * static_cast<float>(width),
                                                       event.tfinger.y * static_cast<float>(height)),
                                  .id = id});
        // Freed only after the event has gone out with the id. The slot stays in the list, so the
        // other fingers keep their places.
        if (phase == PointerPhase::Up) m_Fingers[static_cast<std::size_t>(id)] = -1;
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        const SDL_Keycode key = event.key.keysym.sym;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
          // The back key sends one press, however long it is held, and its release. Editing keys
          // do the reverse: repeats pass, so a held backspace keeps sending, and releases are
          // dropped.
          if (!event.key.repeat) m_Input.Push(KeyInput{.key = Key::Back, .down = down});
        } else if (const auto editing = EditingKey(event.key); editing && down) {
          m_Input.Push(KeyInput{.key = *editing, .down = true});
        }
        break;
      }
      case SDL_TEXTINPUT: m_Input.Push(TextInput{event.text.text}); break;
      case SDL_WINDOWEVENT:
        switch (event.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: m_Input.Push(FocusInput{.focused = true}); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: m_Input.Push(FocusInput{.focused = false}); break;
          case SDL_WINDOWEVENT_MINIMIZED:
            m_Minimised = true;
            m_Input.Push(PauseInput{.paused = true});
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
          case SDL_WINDOWEVENT_SHOWN:
            // Any of the three may end the minimised state, and more than one may arrive for it.
            // The exchange clears the flag at the first, so the app resumes once, and a window
            // shown without having been minimised resumes nothing.
            if (std::exchange(m_Minimised, false)) m_Input.Push(PauseInput{.paused = false});
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: Engine::Current().SetWindowSize(m_Window.PixelSize()); break;
          default: break;
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND: m_Input.Push(PauseInput{.paused = true}); break;
      case SDL_APP_DIDENTERFOREGROUND: m_Input.Push(PauseInput{.paused = false}); break;
      case SDL_QUIT: m_Input.Push(QuitInput{}); break;
      default: break;
    }
  }
}

// A known finger keeps its slot; otherwise the first free one, marked -1, is taken, and the list
// grows only when none is free. With fingers 0 and 1 down, lifting 0 and touching again gives 0
// once more, while the other finger stays 1.
int WindowInput::FingerId(std::int64_t systemId) {
  auto found = std::find(m_Fingers.begin(), m_Fingers.end(), systemId);
  if (found == m_Fingers.end()) found = std::find(m_Fingers.begin(), m_Fingers.end(), -1);
  if (found == m_Fingers.end()) found = m_Fingers.insert(m_Fingers.end(), -1);
  *found = systemId;
  return static_cast<int>(found - m_Fingers.begin());
}

}  // namespace engine
