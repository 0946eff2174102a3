/*
 * Applies the queued events in order at the start of a frame, each through the Apply overload for
 * its type. Pointer events update the pressed ids and this frame's flags, may end the text focus,
 * and then go to the router; keys and text go to the focused receiver. Focus, pause and quit
 * events are passed on as signals.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/PointerRouter.h"
#include "engine/input/TextDevice.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Guarded.h"

namespace engine {
namespace {

/// Without a system behind it: no keyboard to show, and a clipboard that only this program shares.
class LocalTextDevice final : public TextDevice {
 public:
  void SetTyping(bool /*typing*/) override {}
  bool IsKeyboardOnScreen() const override { return false; }
  std::string Clipboard() const override { return m_Clipboard; }
  void SetClipboard(const std::string& text) override { m_Clipboard = text; }

 private:
  std::string m_Clipboard;
};

bool IsMove(const InputEvent& event) {
  const auto* pointer = std::get_if<PointerInput>(&event);
  return pointer && pointer->phase == PointerPhase::Move;
}

}  // namespace

Input::Input(World& world)
    : m_Router(std::make_unique<PointerRouter>(world)), m_TextDevice(std::make_unique<LocalTextDevice>()) {}

// Defined here, where the router and the text device are complete types.
Input::~Input() = default;

void Input::BeginFrame(const SceneObject* only) {
  // Clears the flags of the last frame, so a press or release is seen for one frame only.
  m_Frame = {};
  m_Router->SetOnly(only);
  // Takes the whole queue first, so events pushed by handlers wait for the next frame instead of
  // changing the vector being walked.
  std::vector<InputEvent> queue = std::exchange(m_Queue, {});
  for (std::size_t i = 0; i < queue.size(); ++i) {
    // Of a run of moves, the last one says all: a fast mouse sends many in a frame.
    if (i + 1 < queue.size() && IsMove(queue[i]) && IsMove(queue[i + 1]) &&
        std::get<PointerInput>(queue[i]).id == std::get<PointerInput>(queue[i + 1]).id) {
      // Only neighbours are compared: of moves by pointers 1, 1, 2, 1 just the first is skipped.
      continue;
    }
    Guarded("an input event", [&] { std::visit([this](const auto& input) { Apply(input); }, queue[i]); });
  }
}

int Input::TouchCount() const {
  return static_cast<int>(m_Down.size());
}

SceneObject* Input::ObjectAt(Vec2 screenPoint) const {
  return m_Router->HitAt(screenPoint);
}

void Input::Apply(const PointerInput& input) {
  const bool primary = input.button == PointerButton::Primary;
  const auto down = std::find(m_Down.begin(), m_Down.end(), input.id);
  const bool known = down != m_Down.end();
  switch (input.phase) {
    case PointerPhase::Down:
      if (!primary) break;
      // With multi-touch off, a second pointer is remembered as ignored, and its moves and its
      // release are dropped too. It changes neither the position nor the touch count.
      if (!known && !m_MultiTouch && !m_Down.empty()) {
        m_Ignored.push_back(input.id);
        return;
      }
      // A repeated press of an id already down is not counted twice.
      if (!known) m_Down.push_back(input.id);
      m_Frame.pointerPressed = true;
      break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
      if (std::erase(m_Ignored, input.id) > 0 && primary) return;
      if (!primary) break;
      if (known) m_Down.erase(down);
      // A cancelled pointer is no longer down but does not count as released.
      if (input.phase == PointerPhase::Up) m_Frame.pointerReleased = true;
      break;
    case PointerPhase::Move:
      if (std::find(m_Ignored.begin(), m_Ignored.end(), input.id) != m_Ignored.end()) return;
      break;
  }
  m_PointerPosition = input.position;

  // Done before routing, so a control that takes the text focus in answer to this very press keeps
  // it. A press inside the focused object leaves the focus alone.
  if (input.phase == PointerPhase::Down && primary) {
    if (const Component* focus = TextFocus()) {
      const SceneObject* hit = m_Router->HitAt(input.position);
      if (!hit || !hit->IsInside(focus->Object())) SetTextFocus(nullptr);
    }
  }
  m_Router->Route(input);
}

void Input::Apply(const WheelInput& input) {
  m_Router->Route(input);
}

void Input::Apply(const KeyInput& input) {
  // The back key only sets flags and never reaches the text receiver.
  if (input.key == Key::Back) {
    (input.down ? m_Frame.backPressed : m_Frame.backReleased) = true;
    return;
  }
  // Receivers hear of keys going down, not up.
  if (TextReceiver* receiver = Receiver(); receiver && input.down) receiver->OnKey(input.key);
}

void Input::Apply(const TextInput& input) {
  if (TextReceiver* receiver = Receiver()) receiver->OnText(input.text);
}

void Input::Apply(const FocusInput& input) {
  // Emits on a change only, and after the new value is stored, so handlers that ask HasFocus() get
  // the new answer.
  if (std::exchange(m_Focused, input.focused) != input.focused) m_Focus.Emit(input.focused);
}

void Input::Apply(const PauseInput& input) {
  if (std::exchange(m_Paused, input.paused) != input.paused) m_Pause.Emit(input.paused);
}

void Input::Apply(const QuitInput& /*input*/) {
  m_Quit.Emit();
  Engine::Current().Quit();
}

void Input::SetTextFocus(Component* receiver) {
  if (receiver && !dynamic_cast<TextReceiver*>(receiver)) receiver = nullptr;
  // Fetched before the focus changes. It is null when the old component is gone or disabled, which
  // then gets no OnTextFocusLost.
  TextReceiver* old = Receiver();
  if (m_TextFocus.Get() == receiver) return;
  m_TextFocus = receiver;
  // By now TextFocus() answers with the new receiver.
  if (old) old->OnTextFocusLost();
  m_TextDevice->SetTyping(receiver != nullptr);
}

Component* Input::TextFocus() const {
  Component* focus = m_TextFocus.Get();
  // A disabled component keeps its place and has the focus again once enabled, unless it was set
  // elsewhere meanwhile.
  return focus && focus->IsActiveAndEnabled() ? focus : nullptr;
}

TextReceiver* Input::Receiver() const {
  return dynamic_cast<TextReceiver*>(TextFocus());
}

std::string Input::Clipboard() const {
  return m_TextDevice->Clipboard();
}

void Input::SetClipboard(const std::string& text) {
  m_TextDevice->SetClipboard(text);
}

bool Input::IsKeyboardOnScreen() const {
  return m_TextDevice->IsKeyboardOnScreen();
}

void Input::SetTextDevice(std::unique_ptr<TextDevice> device) {
  // Null is ignored, so there is always a device to call.
  if (device) m_TextDevice = std::move(device);
}

}  // namespace engine
