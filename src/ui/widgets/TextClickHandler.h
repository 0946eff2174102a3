// A text that opens up when its marked words are tapped: it shows a short form until a character in the
// link colour is tapped, then the whole text, and the short form again on the next such tap. It sits on the
// text's object or above it, and takes its own object's text unless the layout names one.
#pragma once

#include <string>
#include <string_view>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace ui {

class TextClickHandler : public engine::Component, public engine::PressHandler {
 public:
  /// The colour of the words that toggle the text, as six hexadecimal digits.
  static constexpr std::string_view kLinkColor = "C257EA";

  /// Shows the short text and keeps both.
  void SetText(std::string shortText, std::string wholeText);
  bool IsShortString() const { return isShortString; }

  void OnPointerClick(const engine::PointerEvent& event) override;

 protected:
  void Load(engine::Properties& properties) override;
  void OnCreate() override;

 private:
  void Show();

  engine::Handle<engine::Text> textComponent;
  bool isShortString = true;
  std::string shortString;
  std::string wholeString;
};

}  // namespace ui
