/*
 * Pins down how numbers, time spans and texts are formatted under two cultures, how each culture's
 * numbers parse back, and how the UTF-8 helpers treat good and damaged bytes. Expected results are
 * exact strings, so rounding, padding and separators count.
 */
#include <utility>

#include <gtest/gtest.h>

#include "core/Format.h"
#include "core/Text.h"

namespace core {
namespace {

TEST(Format, WritesNumbersAndSpans) {
  const Culture& en = Culture::English();
  const Culture& br = Culture::Brazilian();
  // 3675.9 seconds are 1 h 1 min 15.9 s, so mm:ss drops the hour and cuts the fraction to 01:15,
  // while 59.9996 rounds up to a full minute. Padding counts characters, not bytes: é gets two
  // spaces at width 3.
  const std::pair<std::string, const char*> cases[] = {
      {Format(en, "{0:N0}/{1:N0}", Decimal("1234567.5"), -999), "1,234,568/-999"},
      {Format(br, "{0:N2} {1}", 1234, Decimal("0.10")), "1.234,00 0,10"},
      {Format(en, "{0:N0}", Decimal("-0.4")), "0"},
      {Format(br, "{0:F2} KB", 1.5F), "1,50 KB"},
      {Format(en, "{0} {1} {2}", 0.0000999, 0.0001, 0.1 + 0.2), "9.99E-05 0.0001 0.3"},
      {Format(en, "{0} {1} {2:F1}", 12.34F, 100.0F, 1e300), "12.34 100 1E+300"},
      {Format(en, "{0:D3}|{1,3}|{1,-3}|{2}", 7, "é", true), "007|  é|é  |True"},
      {Format(en, R"({0:mm\:ss})", TimeSpan{3675.9}), "01:15"},
      {ToText(TimeSpan{90000}, R"(hh\:mm\:ss)"), "01:00:00"},
      {ToText(TimeSpan{59.9996}, R"(mm\:ss)"), "01:00"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Format, LeavesWhatItCannotFill) {
  EXPECT_EQ(Format("{{{0}}} {1} {-1} {x} {0,999999} } {0", "{0}"), "{{0}} {1} {-1} {x} {0,999999} } {0");
  EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Culture, ParsesWithItsOwnSeparators) {
  EXPECT_EQ(Culture::ForLocale("pt_BR.UTF-8").ParseDecimal(" 1.234,50 "), Decimal("1234.5"));
  EXPECT_EQ(Culture::English().ParseDouble("1,234.5"), 1234.5);
  EXPECT_FALSE(Culture::Brazilian().ParseDecimal("1,234.5"));
}

TEST(Text, ParsesWholeNumbersOnly) {
  EXPECT_EQ(ParseInt(" +42 "), 42);
  for (const char* bad : {"", "4x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
  EXPECT_FALSE(ParseDouble("nan"));
}

TEST(Text, CountsCharactersAndSurvivesBadBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé≈😀")), "aé≈😀");
  EXPECT_EQ(Utf8Length("aé≈😀"), 4U);
  EXPECT_EQ(Utf8Prefix("aé≈😀", 2), "aé");
  // Each undecodable byte gives its own U+FFFD. The literal is split because the hex escape would
  // otherwise take the following a as another digit.
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"
                       "a\xE2\x89"),
            U"\uFFFD\uFFFDa\uFFFD\uFFFD");
}

}  // namespace
}  // namespace core
