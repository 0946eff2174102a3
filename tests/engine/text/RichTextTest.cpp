/*
 * Checks how rich text becomes a list of styled characters, and how text is escaped and stripped.
 * The main test is a table: Describe writes the parsed characters back as a short string with
 * their styles, which is compared with the expected one. The other tests compare the parser with
 * escaping, literal parsing and stripping, which must all agree on the characters that show.
 */
#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/Text.h"
#include "engine/text/RichText.h"

namespace engine {
namespace {

std::string Hex(const Color& color) {
  // Channels are rounded, not cut off, because 234 / 255 times 255 may come out just below 234 and
  // would then print as E9 instead of EA.
  const auto byte = [](float channel) { return static_cast<int>(std::lround(channel * 255)); };
  return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

/// Writes the style at every change as "[size b #RRGGBB]" and a sprite as "{N}".
std::string Describe(const std::vector<StyledCharacter>& characters) {
  std::string text;
  std::string style;
  for (const StyledCharacter& c : characters) {
    // A bold red character of size 40 gives "[40 b #FF0000]"; a style without a colour of its own
    // leaves the colour out.
    const std::string next = fmt::format("[{}{}{}]", c.style.size, c.style.bold ? " b" : "",
                                         c.style.color ? " " + Hex(*c.style.color) : "");
    // The style starts empty, so the first character always writes its style. After that a run
    // such as "abc" writes it once.
    if (next != style) text += style = next;
    // In a fmt pattern doubled braces stand for one brace, so sprite 1 is written as "{1}".
    text += c.sprite >= 0 ? fmt::format("{{{}}}", c.sprite) : core::EncodeUtf8(c.character);
  }
  return text;
}

struct Case {
  const char* text;
  const char* shown;
};

TEST(RichTextTest, ReadsTagsAndShowsEverythingElseAsItStands) {
  // Sizes in percent refer to the default of 40, so 80% shows as 32. Weights 500 and 700 count as
  // bold and 400 does not. The string with the broken bytes is written in two pieces because
  // "\xC3b" would be read as one long hex escape; each broken byte shows as U+FFFD.
  const Case cases[] = {
      {"plain", "[40]plain"},
      {"<b>bold</b> not", "[40 b]bold[40] not"},
      {"<B>upper</B>", "[40 b]upper"},
      {"<font-weight=500>1.23K</font-weight>", "[40 b]1.23K"},
      {"<font-weight=\"500\">1.5M</font-weight>!", "[40 b]1.5M[40]!"},
      {"<font-weight='700'>x", "[40 b]x"},
      {"<font-weight=400>light", "[40]light"},
      {"<size=50>big</size>", "[50]big"},
      {"<size=80%>small, never closed", "[32]small, never closed"},
      {"<size = 50 >spaced", "[50]spaced"},
      {"<color=#FFEA00>gold</color>", "[40 #FFEA00]gold"},
      {"<color=\"#00FF00\">quoted", "[40 #00FF00]quoted"},
      // Tags of each kind close on their own, whatever the order.
      {"<b>a<size=60>b<color=#FF0000>c</b>d</size>e</color>f",
       "[40 b]a[60 b]b[60 b #FF0000]c[60 #FF0000]d[40 #FF0000]e[40]f"},
      // A size opened twice and closed never, as the combo label has it.
      {"Combo<size=50><color=#FFEA00> 3<size=50></color>!", "[40]Combo[50 #FFEA00] 3[50]!"},
      {"\u2248 1.5K <sprite=1>", "[40]\u2248 1.5K {1}"},
      {"<color=#FF0000><sprite=0></color>", "[40 #FF0000]{0}"},
      // Stray closing tags are dropped; broken and unknown ones are text.
      {"x</b></color>y", "[40]xy"},
      {"<size=abc>x", "[40]<size=abc>x"},
      {"<color=red>x", "[40]<color=red>x"},
      {"<sprite=-1><sprite>", "[40]<sprite=-1><sprite>"},
      {"<i>x</i> <> <b", "[40]<i>x</i> <> <b"},
      {"a < b > c", "[40]a < b > c"},
      {"<<b>x", "[40]<[40 b]x"},
      {"</b=1>", "[40]</b=1>"},
      {"&lt;b&gt; &amp; &nbsp; &", "[40]<b> & &nbsp; &"},
      {"a\xC3"
       "b\xFF",
       "[40]a\uFFFDb\uFFFD"},
      {"A\u00e7\u00e3o \U0001F600", "[40]A\u00e7\u00e3o \U0001F600"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(ParseRichText(c.text, {})), c.shown) << c.text;
  }
}

TEST(RichTextTest, EscapedAndLiteralTextShowsAsItStands) {
  // "&lt;" must come back as it was, not decoded a second time into a bracket. The empty text must
  // give no characters at all.
  const char* texts[] = {"<b>x</b>", "&lt;", "R$ 5 & <color=#FF0000>", "a<\U0001F600>&amp;", ""};
  // Size, weight and colour all differ from the defaults, so a parser that ignored the base style
  // would be caught.
  const CharacterStyle base{.size = 30, .bold = true, .color = Color{1, 0, 0, 1}};
  for (const char* text : texts) {
    const std::string escaped = EscapeRichText(text);
    EXPECT_EQ(StripRichText(escaped), text);
    const auto characters = ParseRichText(escaped, base);
    const auto literal = ParseLiteralText(text, base);
    // Both lists need one entry for each code point, and the loop below indexes them together, so
    // a difference in length has to stop the test.
    ASSERT_EQ(characters.size(), literal.size()) << text;
    ASSERT_EQ(literal.size(), core::Utf8Length(text)) << text;
    for (std::size_t i = 0; i < literal.size(); ++i) {
      EXPECT_EQ(characters[i].character, literal[i].character);
      EXPECT_EQ(literal[i].style.size, 30);
      EXPECT_TRUE(literal[i].style.bold && characters[i].style.bold);
      EXPECT_EQ(literal[i].sprite, -1);
    }
  }
}

TEST(RichTextTest, StrippingKeepsTheCharactersThatShow) {
  // The sprite leaves nothing behind, but the space before it stays.
  EXPECT_EQ(StripRichText("\u2248<size=35>R$ 1,50</size> <sprite=0>"), "\u2248R$ 1,50 ");
  // Unknown tags show as text when parsed, so stripping keeps them too.
  EXPECT_EQ(StripRichText("<b>1 &lt; 2</b> <i>"), "1 < 2 <i>");
}

}  // namespace
}  // namespace engine
