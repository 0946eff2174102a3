/*
 * Types, pastes and edits in an input field through simulated input, and checks its value, the
 * text it shows and the changes it reports. Tapping the field gives it the focus that Type and
 * Press rely on; a tap on the graphic below it takes the focus away. Both helpers push their
 * events and then step frames, so the results can be read straight after them.
 */
#include <gmock/gmock.h>

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/PointerTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class InputFieldTest : public PointerTest {
 protected:
  InputFieldTest()
      : root(Build(R"(
          <Node stretch="0">
            <Use piece="Input" placeholder="Your name" limit="6"/>
            <Graphic name="elsewhere" pos="0,-400" size="200,200"/>
          </Node>)")),
        field(root.Get<InputField>("input")) {
    subscriptions.push_back(
        field.OnValueChanged([this](const std::string& text) { changes.push_back(text); }));
  }

  void Type(std::string text) {
    input.Push(TextInput{std::move(text)});
    StepFrames();
  }
  // The inherited helper function Key hides the type's plain name here, so the parameter spells
  // out engine::Key. Key::Backspace in the tests still works, since lookup before :: skips
  // functions.
  void Press(engine::Key key) {
    Key(key, true);
    Key(key, false);
    StepFrames();
  }

  SceneObject& root;
  InputField& field;
  std::vector<std::string> changes;
};

/// Refuses the common ideographs, as the account forms do.
bool NotIdeograph(char32_t character) {
  return character < 0x4E00 || character > 0x9FFF;
}

TEST_F(InputFieldTest, TypingGoesThroughTheCheckAndTheLimitByCharacter) {
  Type("ignored");  // nothing has the focus yet
  Tap({0, 0});
  ASSERT_TRUE(field.IsFocused());
  std::vector<char32_t> checked;
  // The check lasts as long as this subscription, so the variable must live through the whole
  // test.
  const Subscription check = field.CheckCharacters([&](char32_t character) {
    checked.push_back(character);
    return NotIdeograph(character);
  });

  Type("ab");
  Type("ç€");
  EXPECT_EQ(field.Value(), "abç€");
  EXPECT_FALSE(root.At("input/Text Area/Placeholder").IsActiveSelf());
  Press(Key::Backspace);  // removes the whole of the last character
  EXPECT_EQ(field.Value(), "abç");
  Type("中");
  input.SetClipboard("x中y\nz!");
  Press(Key::Paste);  // the check runs on every character; the limit keeps six
  EXPECT_EQ(field.Value(), "abçxyz");
  // The line break and the "!" are not in the list: the break is not offered to the check, and "z"
  // already fills the sixth place.
  EXPECT_THAT(checked, ElementsAre(U'a', U'b', U'ç', U'€', U'中', U'x', U'中', U'y', U'z'));
  Press(Key::Home);
  Press(Key::Delete);
  Press(Key::End);
  Press(Key::Left);
  // The caret stands between "y" and "z" after End and Left, so this removes "y".
  Press(Key::Backspace);
  EXPECT_EQ(field.Value(), "bçxz");
  EXPECT_EQ(root.Get<Text>("input/Text Area/Text").PlainText(), "bçxz");
  // Each edit reports once, even when it brings two characters; the refused ideograph and the
  // caret moves report nothing.
  EXPECT_THAT(changes, ElementsAre("ab", "abç€", "abç", "abçxyz", "bçxyz", "bçxz"));

  Tap({0, -400});  // a press elsewhere ends the typing
  EXPECT_FALSE(field.IsFocused());
  Type("q");
  EXPECT_EQ(field.Value(), "bçxz");

  // These nine characters exceed the limit of six and include two that the check, still
  // subscribed, would refuse.
  field.SetValue("<b>中文</b>");  // the code's own text passes; it is shown as it stands
  EXPECT_EQ(root.Get<Text>("input/Text Area/Text").PlainText(), "<b>中文</b>");
}

TEST_F(InputFieldTest, ALockedFieldTakesNoTextAndAnEndedCheckLetsEverythingIn) {
  Tap({0, 0});
  {
    const Subscription check = field.CheckCharacters(NotIdeograph);
    Type("中");
  }
  Type("中");
  // A single character shows that the one typed while the check was held was refused and the one
  // typed after it was let in.
  EXPECT_EQ(field.Value(), "中");
  field.SetInteractable(false);
  StepFrames();
  EXPECT_FALSE(field.IsFocused());
  Tap({0, 0});
  Type("x");
  EXPECT_EQ(field.Value(), "中");
}

}  // namespace
}  // namespace engine
