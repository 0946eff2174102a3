// The plain rules under the ads: the pacing text, the counter's step and the revenue text of reports.
#include <gmock/gmock.h>

#include "core/Culture.h"
#include "services/InterstitialAdsPacing.h"
#include "services/ReportComponent.h"

namespace services {
namespace {

using Table = InterstitialAdsPacing::Table;

// Parse answers whether it read at least one part, and the table holds what it read. One bad part
// does not spoil the others: "5:x;4;4:12" loses its first two parts and still gives {4, 12} with
// true.
TEST(InterstitialAdsPacingTest, ReadsWellFormedPartsAndSkipsTheRest) {
  struct Case {
    const char* text;
    bool read;
    Table table;
  };
  const Case cases[] = {
      {"2:30;3:10", true, {{2, 30}, {3, 10}}},
      {" 2 : 30 ;; ;\t; 0:-20 ", true, {{0, -20}, {2, 30}}},
      {"2:30:99;2:40", true, {{2, 40}}},  // pieces after the second are ignored; a later part wins
      {"5:x;4;4:12", true, {{4, 12}}},    // malformed parts are skipped
      {"", false, {}},
      {" ; ;; ", false, {}},
  };
  for (const Case& c : cases) {
    Table table;
    EXPECT_EQ(InterstitialAdsPacing::Parse(c.text, table), c.read) << c.text;
    EXPECT_EQ(table, c.table) << c.text;
  }
  // Parse adds to the table it is given and does not empty it, so the entry for 1 survives. A
  // caller that wants a fresh table must pass an empty one.
  Table kept{{1, -100}};
  InterstitialAdsPacing::Parse("5:100", kept);
  EXPECT_EQ(kept, (Table{{1, -100}, {5, 100}}));
}

TEST(InterstitialAdsPacingTest, TheCounterStaysWithinNoughtAndAHundred) {
  // Each row is progress, increment and expected result. 95 + 10 = 105 is cut to 100 and 10 - 20 =
  // -10 is raised to 0. A start outside the range is pulled back too, even by a step of 0, as 150
  // shows.
  const int cases[][3] = {{95, 10, 100}, {10, -20, 0}, {40, 0, 40},
                          {150, 0, 100}, {-5, 3, 0},   {0, 2147483647, 100}};
  for (const auto& [progress, increment, next] : cases) {
    EXPECT_EQ(InterstitialAdsPacing::Step(progress, increment), next) << progress << " + " << increment;
  }
}

TEST(RevenueTextTest, WritesFifteenDigitsAndTheExponentBelowATenThousandth) {
  // 0.0001 is the smallest value here that is still written plainly; 0.0000999 lies just below it
  // and switches to the exponent form.
  const std::pair<double, const char*> cases[] = {{0.0125, "0.0125"},
                                                  {0.0001, "0.0001"},
                                                  {0.0000999, "9.99E-05"},
                                                  {1.0 / 3, "0.333333333333333"},
                                                  {2, "2"},
                                                  {0, "0"}};
  for (const auto& [revenue, text] : cases) EXPECT_EQ(RevenueText(revenue, core::Culture::English()), text);
  // The culture chooses the decimal sign, so text for a report must be made with the culture its
  // reader expects.
  EXPECT_EQ(RevenueText(0.0125, core::Culture::Brazilian()), "0,0125");
}

}  // namespace
}  // namespace services
