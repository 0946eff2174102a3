/*
 * Tests small helpers that need no engine: input checks for characters, phone numbers and mail
 * addresses, record copying, and number parsing. The copying tests use two described structs that
 * share some field names but not all types, so one conversion covers matching, absent and
 * incompatible fields.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/utility/MathfUtility.h"
#include "app/utility/Tools.h"
#include "app/utility/TransExp.h"
#include "core/Describe.h"

namespace app {
namespace {

TEST(ToolsTest, FindsCjkIdeographsOnly) {
  EXPECT_TRUE(Tools::CheckIllegalCharInput(U'中'));
  EXPECT_TRUE(Tools::CheckIllegalCharInput(char32_t{0x4E00}));
  EXPECT_TRUE(Tools::CheckIllegalCharInput(char32_t{0x9FA5}));
  // The last two values lie directly outside the range, which includes both its ends, 0x4E00 and
  // 0x9FA5. Accented Latin letters are not counted.
  for (const char32_t character : {U'a', U'Z', U'7', U'ç', U'ã', char32_t{0x4DFF}, char32_t{0x9FA6}}) {
    EXPECT_FALSE(Tools::CheckIllegalCharInput(character)) << static_cast<int>(character);
  }
  EXPECT_TRUE(Tools::CheckIllegalCharInput(std::string_view("code 中 7")));
  EXPECT_FALSE(Tools::CheckIllegalCharInput(std::string_view("Conceição 42")));
}

TEST(ToolsTest, ChecksPhoneNumbersAndMailAddresses) {
  EXPECT_TRUE(Tools::IsValidPhoneNumberInput("11987654321"));
  // The accepted form is exactly eleven digits. These have ten, twelve, a letter, a leading blank
  // and nothing at all.
  for (const char* text : {"1198765432", "119876543210", "1198765432a", " 11987654321", ""}) {
    EXPECT_FALSE(Tools::IsValidPhoneNumberInput(text)) << text;
  }
  EXPECT_TRUE(Tools::IsEmail("ana.souza+gold@example.com.br"));
  for (const char* text : {"ana@", "@example.com", "ana example.com", "ana@example", ""}) {
    EXPECT_FALSE(Tools::IsEmail(text)) << text;
  }
}

struct Reply {
  std::string name;
  int level = 0;
  std::vector<int> stars;
  std::string extra;
};
// Copying by name relies on this list, so a field added to the struct must be added here too.
BOOST_DESCRIBE_STRUCT(Reply, (), (name, level, stars, extra))

struct Model {
  std::string name;
  int level = 0;
  std::vector<int> stars;
  bool seen = false;
  double extra = 0;  // Same name, but no text goes into a number.
};
BOOST_DESCRIBE_STRUCT(Model, (), (name, level, stars, seen, extra))

TEST(ToolsTest, CopiesRecordsDeeplyAndAcrossTypesByFieldName) {
  const Reply reply{.name = "Ana", .level = 14, .stars = {3, 2}, .extra = "x"};
  Reply copy = Tools::DeepCopyWithBinarySerialize(reply);
  copy.stars.push_back(1);
  EXPECT_EQ(reply.stars.size(), 2u);
  EXPECT_EQ(copy.name, "Ana");

  // Fields that cannot be filled keep their defaults: seen has no source, and the text "x" is not
  // turned into a number for extra.
  const Model model = TransExp<Reply, Model>::Trans(reply);
  EXPECT_EQ(model.name, "Ana");
  EXPECT_EQ(model.level, 14);
  EXPECT_EQ(model.stars, reply.stars);
  EXPECT_FALSE(model.seen);
  EXPECT_EQ(model.extra, 0);
}

TEST(MathfUtilityTest, ClampsAndReadsScientificNotationExactly) {
  EXPECT_EQ(MathfUtility::Clamp(5, 0, 3), 3);
  EXPECT_EQ(MathfUtility::Clamp(-1, 0, 3), 0);
  EXPECT_FLOAT_EQ(MathfUtility::ClampDouble(0.25, 0, 1), 0.25f);
  EXPECT_EQ(MathfUtility::ScientificNotation2Decimal("1.5E-3")->ToString(), "0.0015");
  // The trailing zero survives, which a binary floating-point value could not keep.
  EXPECT_EQ(MathfUtility::ScientificNotation2Decimal("0.10")->ToString(), "0.10");
  EXPECT_FALSE(MathfUtility::ScientificNotation2Decimal("ten").has_value());
}

}  // namespace
}  // namespace app
