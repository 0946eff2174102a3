/*
 * Pushes made-up SDL events into the real event queue and checks that ReadWindowEvents turns them
 * into engine input. The order matters: events are sent, read from the queue into the engine, and
 * then handled by stepping a frame. It needs a real window, so the test is skipped where none can
 * be opened.
 */
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <SDL2/SDL.h>

#include "engine/input/SystemTextDevice.h"
#include "engine/input/WindowEvents.h"
#include "engine/render/Window.h"
#include "tests/engine/support/PointerTest.h"

namespace engine {
namespace {

class WindowEventsTest : public PointerTest {
 protected:
  // Returns null both when neither display variable is set and when creating the window throws, so
  // the caller has one case to check.
  std::unique_ptr<Window> Open() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return nullptr;
    try {
      return std::make_unique<Window>("Goldlink test", Vec2{540, 960});
    } catch (const std::runtime_error&) {
      return nullptr;
    }
  }

  // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on failure. A failed assertion here leaves this helper, not the test that called it.
  static void Send(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

  static SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.button = {.type = type, .which = 0, .button = SDL_BUTTON_LEFT, .x = x, .y = y};
    return event;
  }
  static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = key;
    event.key.keysym.mod = mod;
    return event;
  }
  static SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
  }
};

TEST_F(WindowEventsTest, TheMouseIsThePointerEscapeIsTheBackKeyAndTheClipboardIsTheSystems) {
  const std::unique_ptr<Window> window = Open();
  if (!window) GTEST_SKIP() << "no display";
  input.SetTextDevice(std::make_unique<SystemTextDevice>());
  SceneObject& root = Build(R"(<Graphic name="centre" size="200,200"><Add type="Button"/></Graphic>)");
  CountClicks(root);
  // A display without scaling has as many points as pixels.
  const int width = static_cast<int>(window->PixelSize().x);
  const int height = static_cast<int>(window->PixelSize().y);

  Send(MouseButton(SDL_MOUSEBUTTONDOWN, width / 2, height / 2));
  Send(MouseButton(SDL_MOUSEBUTTONUP, width / 2, height / 2));
  Send(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
  // Sent last, so the click and the key press must still count in the very frame in which the app
  // pauses.
  Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
  ReadWindowEvents(*window, engine);
  StepFrames();
  EXPECT_EQ(clicks["centre"], 1);
  // The middle of the window maps to 540 in the engine's 1080-wide units; the tolerance allows for
  // rounding.
  EXPECT_NEAR(input.PointerPosition().x, 540, 2);
  EXPECT_TRUE(input.BackPressed());
  EXPECT_TRUE(input.IsPaused());

  Send(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
  Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
  input.SetClipboard("pasted");
  EXPECT_EQ(input.Clipboard(), "pasted");
  ReadWindowEvents(*window, engine);
  StepFrames();
  EXPECT_TRUE(input.BackReleased());
  EXPECT_FALSE(input.IsPaused());
}

}  // namespace
}  // namespace engine
