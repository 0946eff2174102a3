#include <limits>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "core/Decimal.h"

namespace core {
namespace {

TEST(Decimal, ReadsAndWritesItsOwnDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.10", "0.10"},  {"-12.500", "-12.500"},
      {"+.5", "0.5"},    {"-0.0", "0.0"},
      {"1.5E3", "1500"}, {"9.99e-5", "0.0000999"},
      {"1e-900", "0"},   {"0.12345678901234567890123456785", "0.1234567890123456789012345678"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(fmt::format("{}", Decimal(text)), expected);
  for (const char* bad : {"", "-", ".", "1.2.3", "1,5", "1e", "abc", "1e28", "1e99999999999"}) {
    EXPECT_FALSE(Decimal::Parse(bad)) << bad;
  }
}

TEST(Decimal, ArithmeticIsExactAndKeepsTheScale) {
  const std::pair<Decimal, const char*> cases[] = {{Decimal("0.10") + Decimal("0.2"), "0.30"},
                                                   {Decimal("1.50") - 2, "-0.50"},
                                                   {Decimal("1.5") * Decimal("0.20"), "0.300"},
                                                   {Decimal("1200.00") / 1000, "1.2"},
                                                   {Decimal(100) / Decimal("0.01"), "10000"},
                                                   {Decimal(-2) / 3, "-0.6666666666666666666666666667"},
                                                   {Decimal(100) / 3, "33.33333333333333333333333333"},
                                                   {Decimal("-1.239").Truncate(2), "-1.23"},
                                                   {Decimal("-1.231").Floor(2), "-1.24"},
                                                   {Decimal("-2.5").Round(), "-3"},
                                                   {Decimal("2.49").Round(), "2"},
                                                   {Decimal::FromDouble(0.1 + 0.2), "0.3"}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(value.ToString(), expected);
}

TEST(Decimal, ComparesByValue) {
  EXPECT_EQ(Decimal("0.10"), Decimal("0.1"));
  EXPECT_LT(Decimal("-0.11"), Decimal("-0.1"));
  EXPECT_GT(Decimal("1e27"), Decimal("1e-28"));
}

TEST(Decimal, NeverWrapsAround) {
  EXPECT_THROW(Decimal("1e27") * 10, std::overflow_error);
  EXPECT_THROW(Decimal(1) / 0, std::domain_error);
  EXPECT_EQ(Decimal("1e20").ToInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(Decimal("-7.9").ToInt64(), -7);
}

}  // namespace
}  // namespace core
