/*
 * Edits one line of text and keeps the caret in view. The text is held as UTF-32, so an index
 * counts code points, and Value encodes it as UTF-8. Typing, pasting, deleting and SetValue all
 * end in Replace, which updates text and caret, redraws through ShowText and PlaceCaret, then
 * tells the handlers. The focus lives in Input, and IsFocused asks there each time. OnCreate has
 * to run first, because the drawing methods use the label without checking for it.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "core/Text.h"
#include "engine/Engine.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 4;
/// The caret shows for the first half of each blink.
constexpr double kBlinkSeconds = 1.0;

Input& TheInput() {
  return Engine::Current().GetInput();
}

/// Line breaks, tabs and other controls have no place in one line of text.
bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}  // namespace

InputField::InputField() : Control(1, LockedLook::Dim) {
  EnableUpdates();
}

std::string InputField::Value() const {
  return core::EncodeUtf8(m_Text);
}

void InputField::SetValue(std::string_view text) {
  std::u32string characters = core::DecodeUtf8(text);
  // Taken before the move: inside the call, the string might already be emptied when its size is
  // read.
  const std::size_t end = characters.size();
  Replace(std::move(characters), end);
}

Subscription InputField::CheckCharacters(CharacterCheck check) {
  auto shared = std::make_shared<const CharacterCheck>(std::move(check));
  // Replaces any earlier check. Ending the earlier subscription afterwards frees only its own
  // check, not this one.
  m_Check = shared;
  // The subscription owns the check: once it ends, the field's weak reference is empty.
  return Subscription([shared = std::move(shared)]() mutable { shared.reset(); });
}

bool InputField::IsFocused() const {
  return TheInput().TextFocus() == this;
}

void InputField::Focus() {
  if (!IsInteractable() || !IsActiveAndEnabled()) return;
  // The focus must be set before the caret moves, since PlaceCaret scrolls only a focused field.
  TheInput().SetTextFocus(this);
  MoveCaret(m_Text.size());
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!Accepts(event)) return;
  TheInput().SetTextFocus(this);
  const Text& label = *m_Label;
  // The label itself is shifted when the text scrolls, so its own local space already accounts for
  // the scroll.
  MoveCaret(label.CaretIndexAt(label.GetTransform().ToLocal(event.worldPosition)));
}

void InputField::OnText(std::string_view text) {
  if (IsInteractable()) Insert(text);
}

void InputField::OnKey(Key key) {
  if (!IsInteractable()) return;
  std::u32string text = m_Text;
  switch (key) {
    case Key::Backspace:
      // At 0 the index below would wrap round to a huge number, and erase would throw.
      if (m_CaretIndex == 0) return;
      text.erase(m_CaretIndex - 1, 1);
      Replace(std::move(text), m_CaretIndex - 1);
      break;
    case Key::Delete:
      if (m_CaretIndex >= text.size()) return;
      text.erase(m_CaretIndex, 1);
      Replace(std::move(text), m_CaretIndex);
      break;
    case Key::Left: MoveCaret(m_CaretIndex > 0 ? m_CaretIndex - 1 : 0); break;
    // May step one past the end; MoveCaret brings it back.
    case Key::Right: MoveCaret(m_CaretIndex + 1); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(m_Text.size()); break;
    case Key::Enter: Blur(); break;
    case Key::Paste: Insert(TheInput().Clipboard()); break;
    case Key::Back: break;
  }
}

void InputField::OnTextFocusLost() {
  // Counts on IsFocused() being false by now: PlaceCaret then scrolls back to the start and hides
  // the caret.
  PlaceCaret();
}

void InputField::Load(Properties& properties) {
  Control::Load(properties);
  properties.Read("text", m_Label);
  properties.Read("placeholder", m_Placeholder);
  properties.Read("limit", m_Limit);
}

void InputField::OnCreate() {
  Control::OnCreate();
  if (!m_Label) {
    SceneObject* label = Object().Find("Text Area/Text");
    m_Label = label ? label->TryGet<Text>() : nullptr;
  }
  if (!m_Placeholder) {
    SceneObject* placeholder = Object().Find("Text Area/Placeholder");
    m_Placeholder = placeholder ? placeholder->TryGet<Text>() : nullptr;
  }
  if (!m_Label) throw std::runtime_error("An input field needs a text, by default 'Text Area/Text'.");

  Text& label = *m_Label;
  // One line that runs on behind the mask and scrolls to keep the caret in view.
  label.SetWrap(false);
  // With the smallest size equal to the normal one, long text cannot shrink to fit and has to
  // scroll.
  label.SetMinFontSize(label.FontSize());
  label.SetRich(false);
  if (SceneObject* area = label.Object().Parent()) area->GetOrAdd<RectMask>();
  // Read before ShowText below, which may already shift the label.
  m_LabelRest = label.GetTransform().AnchoredPosition();

  // As a child of the label, the caret scrolls along with the text.
  SceneObject& caret = label.Object().CreateChild("Caret");
  Image& look = caret.Add<Image>();
  look.SetColor(label.GetColor());
  look.SetRaycastTarget(false);
  caret.SetActive(false);
  m_Caret = caret;
  ShowText();
}

void InputField::OnLateUpdate() {
  if (IsFocused() && !IsInteractable()) Blur();
  SceneObject* caret = m_Caret.Get();
  if (!caret) return;
  // With a blink begun at 10.0, the time 12.3 gives 0.3 and shows the caret, while 12.7 gives 0.7
  // and hides it.
  const double shown = std::fmod(Time().realNow - m_BlinkStart, kBlinkSeconds);
  const bool visible = IsFocused() && shown < kBlinkSeconds / 2;
  if (caret->IsActiveSelf() != visible) caret->SetActive(visible);
}

void InputField::OnDisable() {
  Blur();
  Control::OnDisable();
}

void InputField::Blur() {
  // Clears the focus only if it is this field's, so that disabling one field does not take it from
  // another.
  if (IsFocused()) TheInput().SetTextFocus(nullptr);
}

void InputField::Insert(std::string_view text) {
  // Holds the check for the whole loop, even if its subscription ends meanwhile.
  const std::shared_ptr<const CharacterCheck> check = m_Check.lock();
  std::u32string accepted;
  for (const char32_t character : core::DecodeUtf8(text)) {
    if (IsControl(character)) continue;
    // A limit of 0 or less means none. With a limit of 5 and 3 characters present, a paste of
    // "abcd" enters as "ab". Refused characters do not count.
    if (m_Limit > 0 && m_Text.size() + accepted.size() >= static_cast<std::size_t>(m_Limit)) break;
    if (check && *check && !(*check)(character)) continue;
    accepted += character;
  }
  if (accepted.empty()) return;
  std::u32string next = m_Text;
  next.insert(m_CaretIndex, accepted);
  Replace(std::move(next), m_CaretIndex + accepted.size());
}

void InputField::Replace(std::u32string text, std::size_t caret) {
  const bool changed = text != m_Text;
  m_Text = std::move(text);
  m_CaretIndex = std::min(caret, m_Text.size());
  m_BlinkStart = Time().realNow;
  ShowText();
  // Comes last, so handlers find text, caret and label up to date and may call SetValue
  // themselves.
  if (changed) m_Changed.Emit(Value());
}

void InputField::MoveCaret(std::size_t index) {
  m_CaretIndex = std::min(index, m_Text.size());
  m_BlinkStart = Time().realNow;
  PlaceCaret();
}

float InputField::WidthUpTo(std::size_t index) const {
  return m_Label->CaretRect(index).min.x;
}

void InputField::ShowText() {
  // Must precede PlaceCaret, which measures the text that the label holds.
  m_Label->SetLiteralText(Value());
  if (Text* placeholder = m_Placeholder.Get()) placeholder->Object().SetActive(m_Text.empty());
  PlaceCaret();
}

void InputField::PlaceCaret() {
  Text& label = *m_Label;
  if (!IsFocused()) {
    m_Scroll = 0;
  } else {
    const Rect window = label.GetTransform().LocalRect();
    const float caret = WidthUpTo(m_CaretIndex);
    // In a window from 0 to 200, a caret at 260 scrolls the text by 60. Moving it back to 30 would
    // put it at -30, so the scroll drops to 30.
    if (caret - m_Scroll > window.max.x) m_Scroll = caret - window.max.x;
    if (caret - m_Scroll < window.min.x) m_Scroll = caret - window.min.x;
    // Never leave room behind the end of the text, nor before its start.
    m_Scroll = std::min(m_Scroll, std::max(0.f, WidthUpTo(m_Text.size()) - window.max.x));
    m_Scroll = std::max(m_Scroll, 0.f);
  }
  // Counted from the resting place, so repeated calls do not add up.
  label.GetTransform().SetAnchoredPosition(m_LabelRest - Vec2{m_Scroll, 0});

  SceneObject* caret = m_Caret.Get();
  if (!caret) return;
  const Rect place = label.CaretRect(m_CaretIndex);
  caret->GetTransform().SetSize({kCaretWidth, place.Height()});
  caret->GetTransform().SetLocalPosition(place.Centre());
  // This only hides the caret; OnLateUpdate shows it again.
  if (!IsFocused()) caret->SetActive(false);
}

}  // namespace engine
