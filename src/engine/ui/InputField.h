// One line of text that the player types or pastes. It is shown literally, never read as rich text.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"
#include "engine/task/Signal.h"
#include "engine/ui/Control.h"

namespace engine {

class Text;

class InputField : public Control, public TextReceiver {
 public:
  /// Answers whether a typed or pasted character may enter.
  using CharacterCheck = std::function<bool(char32_t)>;

  InputField();

  /// UTF-8.
  std::string Value() const;
  /// Not subject to the check or the limit. Tells the handlers when the text changes.
  void SetValue(std::string_view text);

  Text& Label() const { return *m_Label; }
  /// The text shown while the field is empty.
  Text& Placeholder() const { return *m_Placeholder; }

  /// In characters.
  void SetLengthLimit(int limit) { m_Limit = limit; }
  /// The check holds until the subscription ends or another one is set.
  Subscription CheckCharacters(CharacterCheck check);

  Subscription OnValueChanged(std::function<void(const std::string&)> handler) {
    return m_Changed.Connect(std::move(handler));
  }

  bool IsFocused() const;
  void Focus();

  void OnPointerDown(const PointerEvent& event) override;
  void OnText(std::string_view text) override;
  void OnKey(Key key) override;
  void OnTextFocusLost() override;

 protected:
  void Load(Properties& properties) override;
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  static constexpr int kDefaultLimit = 256;

  void Blur();
  /// Typed or pasted text, through the check and the limit.
  void Insert(std::string_view text);
  void Replace(std::u32string text, std::size_t caret);
  void MoveCaret(std::size_t index);
  float WidthUpTo(std::size_t index) const;
  void ShowText();
  void PlaceCaret();

  std::u32string m_Text;
  std::size_t m_CaretIndex = 0;
  int m_Limit = kDefaultLimit;
  std::weak_ptr<const CharacterCheck> m_Check;
  Handle<Text> m_Label;
  Handle<Text> m_Placeholder;
  Handle<SceneObject> m_Caret;
  Vec2 m_LabelRest{};  ///< Where the text stands when it is not scrolled.
  float m_Scroll = 0;  ///< How far the text is shifted to the left to keep the caret in view.
  double m_BlinkStart = 0;
  Signal<const std::string&> m_Changed;
};

}  // namespace engine
