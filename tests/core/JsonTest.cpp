/*
 * Checks that JSON texts survive a parse and dump unchanged, that broken ones are refused, and
 * that described structs convert both ways. Reply brings the record cases together through its
 * base Envelope, nested Items, an optional map and a raw Json member. The Record tests compare
 * whole texts or whole error messages.
 */
#include <map>

#include <gtest/gtest.h>

#include "core/Json.h"
#include "core/Record.h"

namespace core {
namespace {

enum class Colour { Red = 1, Blue = 2 };

struct Item {
  Decimal num;
  Colour colour = Colour::Red;
};
BOOST_DESCRIBE_STRUCT(Item, (), (num, colour))

struct Envelope {
  int code = 0;
  std::string msg = "none";
  // Lets msg be missing or null, in which case its initial value stays. code is not listed, so an
  // empty object fails with "code: missing".
  static constexpr FieldNames kMayBeAbsent{"msg"};
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (code, msg))

struct Reply : Envelope {
  // Read and written as "public": the trailing underscore, needed because public is a keyword, is
  // dropped.
  bool public_ = false;
  std::vector<Item> list;
  std::optional<std::map<int, float>> rates;
  Json extra;
};
BOOST_DESCRIBE_STRUCT(Reply, (Envelope), (public_, list, rates, extra))

TEST(Json, KeepsOrderDigitsAndText) {
  const std::string text = R"({"z":0.10,"a":[true,null,-1e3,12345678901234567890123],"é":"\"\\\n\u0001≈"})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_EQ(Json::Parse("\xEF\xBB\xBF [ 1 ] ")[0].AsInt(), 1);
  // A lookup that finds nothing gives null, which can be indexed again, so a long path needs no
  // checks in between.
  EXPECT_TRUE(Json::Parse(text)["none"][3]["deeper"].IsNull());
}

TEST(Json, RefusesBrokenTexts) {
  // The explicit length 3 keeps the zero byte and the x in the text; without it the string would
  // end after 1 and be valid JSON.
  const std::string texts[] = {
      "", "{", "[1,]", "{} x", "\"\xF0", "\"\xFF\"", std::string("1\0x", 3), std::string(100000, '[')};
  for (const std::string& text : texts) EXPECT_FALSE(Json::TryParse(text)) << text.substr(0, 9);
}

TEST(Json, MergesObjectsMemberByMember) {
  Json base = Json::Parse(R"({"a":{"x":1,"y":[1,2]},"b":2})");
  // Objects merge but arrays are replaced: x survives inside a, while y goes from [1,2] to [3].
  base.Merge(Json::Parse(R"({"a":{"y":[3]},"c":false})"));
  EXPECT_EQ(base.Dump(), R"({"a":{"x":1,"y":[3]},"b":2,"c":false})");
}

TEST(Record, RoundTripsInDeclarationOrder) {
  const char* text =
      R"({"code":7,"msg":"hi","public":true,"list":[{"num":0.10,"colour":2}],"rates":{"3":0.3},"extra":[{}]})";
  EXPECT_EQ(ToJsonText(FromJsonText<Reply>(text)), text);
}

TEST(Record, ToleratesWhatIsDeclaredSoAndIgnoresUnknownMembers) {
  const auto reply = FromJsonText<Reply>(R"({"new":1,"code":7.0,"msg":null,"public":false,"list":[]})");
  EXPECT_EQ(ToJsonText(reply),
            R"({"code":7,"msg":"none","public":false,"list":[],"rates":null,"extra":null})");
}

TEST(Record, ErrorsNameTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"([])", "expected an object, found an array"},
      {R"({})", "code: missing"},
      {R"({"code":3000000000})", "code: the integer is out of range"},
      {R"({"code":1,"msg":2})", "msg: expected a string, found a number"},
      {R"({"code":1,"public":true,"list":null})", "list: expected an array, found null"},
      {R"({"code":1,"public":true,"list":[{"num":1,"colour":1},{"num":"1"}]})",
       "list[1].num: expected a number, found a string"},
      {R"({"code":1,"public":true,"list":[],"rates":{"x":1}})", "rates.x: the key is not an integer"}};
  for (const auto& [text, message] : cases) {
    try {
      FromJsonText<Reply>(text);
      // Reached only if nothing was thrown; without it a reply accepted by mistake would pass
      // unnoticed.
      ADD_FAILURE() << text;
    } catch (const JsonError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace core
