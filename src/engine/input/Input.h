// The player's input. Events are queued as they arrive and take effect at the start of the next frame:
// first on the controls under the pointer, then as the state that this class answers during that frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/scene/Handle.h"
#include "engine/task/Signal.h"

namespace engine {

class Component;
class PointerRouter;
class SceneObject;
class TextDevice;
class World;

/// Implemented by the component that takes typed text while it has the text focus.
class TextReceiver {
 public:
  virtual void OnText(std::string_view text) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnTextFocusLost() = 0;

 protected:
  virtual ~TextReceiver() = default;
};

class Input {
 public:
  explicit Input(World& world);
  ~Input();

  /// Built in place: moving a finished event into the queue makes g++ 12 warn of uninitialised members.
  template <class Event>
  void Push(Event&& event) {
    m_Queue.emplace_back(std::forward<Event>(event));
  }

  /// The engine's first step of a frame. With `only`, the pointer reaches just that object and its children.
  void BeginFrame(const SceneObject* only = nullptr);

  /// The primary button, or a finger, went down or up in this frame. A quick tap does both in one frame.
  bool PointerPressed() const { return m_Frame.pointerPressed; }
  bool PointerReleased() const { return m_Frame.pointerReleased; }
  /// On the screen, from the bottom left.
  Vec2 PointerPosition() const { return m_PointerPosition; }
  /// The fingers that are down; the mouse counts as one while its primary button is.
  int TouchCount() const;

  /// The object of the topmost graphic that takes the pointer at a screen point, or null: what a press there
  /// would reach first.
  SceneObject* ObjectAt(Vec2 screenPoint) const;

  /// While off, a second finger is ignored.
  bool IsMultiTouchEnabled() const { return m_MultiTouch; }
  void SetMultiTouchEnabled(bool enabled) { m_MultiTouch = enabled; }

  /// The back key (Escape on a desktop) went down or up in this frame.
  bool BackPressed() const { return m_Frame.backPressed; }
  bool BackReleased() const { return m_Frame.backReleased; }

  /// Sends typed text to a component that is a TextReceiver, or to nobody. A press elsewhere ends it.
  void SetTextFocus(Component* receiver);
  Component* TextFocus() const;

  std::string Clipboard() const;
  void SetClipboard(const std::string& text);
  bool IsKeyboardOnScreen() const;
  /// Replaces the default device, which has no keyboard to show and keeps the clipboard to itself.
  void SetTextDevice(std::unique_ptr<TextDevice> device);

  bool HasFocus() const { return m_Focused; }
  /// The app is in the background (on a desktop: minimised).
  bool IsPaused() const { return m_Paused; }
  Subscription OnFocusChanged(std::function<void(bool)> handler) {
    return m_Focus.Connect(std::move(handler));
  }
  Subscription OnPauseChanged(std::function<void(bool)> handler) {
    return m_Pause.Connect(std::move(handler));
  }
  /// The user or the system asked the program to end; the engine quits after the handlers.
  Subscription OnQuit(std::function<void()> handler) { return m_Quit.Connect(std::move(handler)); }

 private:
  struct FrameState {
    bool pointerPressed = false;
    bool pointerReleased = false;
    bool backPressed = false;
    bool backReleased = false;
  };

  void Apply(const PointerInput& input);
  void Apply(const WheelInput& input);
  void Apply(const KeyInput& input);
  void Apply(const TextInput& input);
  void Apply(const FocusInput& input);
  void Apply(const PauseInput& input);
  void Apply(const QuitInput& input);
  TextReceiver* Receiver() const;

  std::unique_ptr<PointerRouter> m_Router;
  std::unique_ptr<TextDevice> m_TextDevice;
  std::vector<InputEvent> m_Queue;
  std::vector<int> m_Down;     ///< The pointers that are pressed, by id.
  std::vector<int> m_Ignored;  ///< Fingers that came down while multi-touch was off.
  FrameState m_Frame;
  Vec2 m_PointerPosition{};
  Handle<Component> m_TextFocus;
  bool m_MultiTouch = true;
  bool m_Focused = true;
  bool m_Paused = false;
  Signal<bool> m_Focus;
  Signal<bool> m_Pause;
  Signal<> m_Quit;
};

}  // namespace engine
