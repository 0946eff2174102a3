/*
 * Taps single characters of a rich text and checks when it switches between its short and its
 * whole form. The fixture gives the handler both strings, and TapWord turns a visible word into a
 * pointer position by way of the text's current layout.
 */
#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "tests/app/support/GameSceneTest.h"
#include "ui/widgets/TextClickHandler.h"

namespace ui {
namespace {

class TextClickHandlerTest : public app::GameSceneTest {
 protected:
  TextClickHandlerTest() {
    root = &Build(R"(
      <Node name="root" stretch="0">
        <Text name="text" size="900,300" fontSize="60"><Add type="TextClickHandler"/></Text>
      </Node>)");
    text = &root->Get<engine::Text>("text");
    handler = &root->Get<TextClickHandler>("text");
    // "near" has a colour that differs from that of "more" by one in the last digit, so a
    // comparison that is merely close would show up.
    handler->SetText("Short <color=#C257EA>more</color> <color=#C257EB>near</color>",
                     "The whole story <color=#C257EA>less</color>");
    StepFrames();
  }

  /// Taps the middle of the first character of `word` in the text as it is shown.
  void TapWord(std::string_view word) {
    const std::string plain = text->PlainText();
    const std::size_t index = plain.find(word);
    // This leaves only the helper: the test is marked as failed and goes on without the tap.
    ASSERT_NE(index, std::string::npos) << word;
    // The index in the plain text, without its colour tags, serves as the index in the layout. The
    // layout is read afresh for each tap because a toggle replaces the text.
    const engine::Rect box = text->Layout().characters.at(index).box;
    Tap(text->GetTransform().ToWorld(box.Centre()));
  }

  engine::SceneObject* root = nullptr;
  engine::Text* text = nullptr;
  TextClickHandler* handler = nullptr;
};

TEST_F(TextClickHandlerTest, OnlyACharacterInTheLinkColourTogglesBetweenTheShortAndTheWholeText) {
  EXPECT_EQ(text->PlainText(), "Short more near");
  TapWord("Short");
  TapWord("near");  // a colour one step away from the link's
  EXPECT_TRUE(handler->IsShortString());

  TapWord("more");
  EXPECT_FALSE(handler->IsShortString());
  EXPECT_EQ(text->PlainText(), "The whole story less");
  TapWord("whole");
  EXPECT_FALSE(handler->IsShortString());

  TapWord("less");
  EXPECT_EQ(text->PlainText(), "Short more near");
}

}  // namespace
}  // namespace ui
