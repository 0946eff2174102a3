// Damaged JSON texts: each is read whole or refused with a JsonError, never anything in between.
#include <gtest/gtest.h>

#include "core/Json.h"
#include "core/Record.h"
#include "tests/support/Mutants.h"

namespace core {
namespace {

// A reply with every kind of value the game reads: nested records, lists, digits that must keep, escapes.
constexpr const char* kReply =
    R"({"code":0,"data":{"gold":{"id":1,"type":2,"num":"12.50"},"list":[{"id":3,"num":0.10},)"
    R"({"id":4,"num":-1e3}],"name":"Jo\u00e3o \"\\\n","flag":true,"none":null,"big":12345678901234567890123},)"
    R"("msg":"","time":1767225600})";

struct Gold {
  int id = 0;
  int type = 0;
  Decimal num;
};
BOOST_DESCRIBE_STRUCT(Gold, (), (id, type, num))
struct Data {
  Gold gold;
  std::vector<Json> list;
  std::string name;
  bool flag = false;
};
BOOST_DESCRIBE_STRUCT(Data, (), (gold, list, name, flag))

TEST(JsonMutation, ADamagedTextIsReadWholeOrRefusedWithAJsonError) {
  int refused = 0;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    for (const tests::Mutant& mutant : tests::Mutants(kReply, seed, 140, {"[", "]"})) {
      std::optional<Json> read;
      try {
        read = Json::Parse(mutant.text);
      } catch (const JsonError&) {
        ++refused;
        EXPECT_FALSE(Json::TryParse(mutant.text)) << mutant.what;
        continue;
      }
      // What is read writes back to a text that reads as the same value.
      EXPECT_EQ(Json::Parse(read->Dump()), *read) << mutant.what;
      // A typed reader over it either fills its record or names what is wrong, with the same error.
      try {
        (void)FromJson<Data>((*read)["data"]);
      } catch (const JsonError&) {
      }
    }
  }
  // Most damage must be noticed at all, or the mutants prove nothing.
  EXPECT_GT(refused, 300);
}

TEST(JsonMutation, NestingBeyondTheLimitIsRefusedAndWithinItRead) {
  const auto nested = [](std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_NO_THROW(Json::Parse(nested(Json::kMaxDepth)));
  EXPECT_THROW(Json::Parse(nested(Json::kMaxDepth + 1)), JsonError);
  EXPECT_THROW(Json::Parse(std::string(1'000'000, '{')), JsonError);
}

}  // namespace
}  // namespace core
