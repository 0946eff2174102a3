// Damaged rich text shows as it stands where it is no tag, and whatever its tags say, every character is
// laid out at a finite place and size.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"
#include "tests/engine/text/TextFixture.h"
#include "tests/support/Mutants.h"

namespace engine {
namespace {

class RichTextMutationTest : public TextFixture {};

// A single infinite or NaN edge is enough to make a box unusable, so all four are tested.
bool Finite(const Rect& box) {
  return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
         std::isfinite(box.max.y);
}

// The text mixes each kind of tag with entities and accented letters, and the mutants damage it in
// ways that depend on the seed. Assertions stop at the first bad mutant and print what was done to
// it.
TEST_F(RichTextMutationTest, DamagedTagsLeaveEveryCharacterFiniteAndInItsPlace) {
  constexpr const char* kText =
      "<b>Gold</b> <size=120%>x2</size> <color=#FFD04A>250</color> <sprite=0> &lt;5&gt; "
      "<font-weight=700>ção</font-weight> <size=30px>end";
  const Rect box{{-300, -100}, {300, 100}};
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    for (const tests::Mutant& mutant : tests::Mutants(kText, seed, 100, {"<size=200%>", "</size>"})) {
      const std::vector<StyledCharacter> characters = ParseRichText(mutant.text, {.size = 40});
      for (const StyledCharacter& character : characters) {
        // Zero is an allowed size; negative, infinite and NaN sizes are not.
        ASSERT_TRUE(std::isfinite(character.style.size) && character.style.size >= 0) << mutant.what;
        // -1 marks an ordinary character, and sprite numbers start at 0.
        ASSERT_GE(character.sprite, -1) << mutant.what;
      }
      // The low minimum scale lets the layout shrink text a long way, so very small sizes are
      // tried as well.
      const TextLayout layout = LayOutText(characters, *font, box, {.minScale = 0.01f}, 40);
      ASSERT_TRUE(std::isfinite(layout.size.x) && std::isfinite(layout.size.y)) << mutant.what;
      for (const PlacedCharacter& placed : layout.characters) ASSERT_TRUE(Finite(placed.box)) << mutant.what;
    }
  }
}

// 1e39 does not fit in a float at all, while 3e38 does but would overflow in later sums. A
// percentage is judged by its result: 1e37% of 40 is 4e36, far above the limit.
TEST_F(RichTextMutationTest, SizesTooLargeToLayOutAreNoTags) {
  const Rect box{{-300, -100}, {300, 100}};
  for (const char* text : {"<size=1e39>a", "<size=3e38>a b", "<size=1e37%>a", "<size=nan>a", "<size=inf>a",
                           "<size=1e38%><size=1e38%>a", "<size=4097>a"}) {
    const std::vector<StyledCharacter> characters = ParseRichText(text, {.size = 40});
    // A refused tag stays as text, so the first character shown is its own bracket.
    EXPECT_EQ(characters.front().character, U'<') << text;
    const TextLayout layout = LayOutText(characters, *font, box, {.wrap = false}, 40);
    for (const PlacedCharacter& placed : layout.characters) EXPECT_TRUE(Finite(placed.box)) << text;
  }
  // The limit itself is still a valid size: 4096 is taken and 4097 is not. Below it, 250% of 40
  // gives 100.
  EXPECT_EQ(ParseRichText("<size=4096>a", {.size = 40}).front().style.size, 4096);
  EXPECT_EQ(ParseRichText("<size=250%>a", {.size = 40}).front().style.size, 100);
}

}  // namespace
}  // namespace engine
