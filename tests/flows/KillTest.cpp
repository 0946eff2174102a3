// A few kills of the game and its backend at random moments; goldlink-kills runs the long series.
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tools/kills/Kills.h"

namespace kills {
namespace {

TEST(KillTest, TheDeviceIdSettingsAndDatabaseAreWholeAfterEveryKill) {
  tests::TempDir dataDir;
  KillOptions options;
  options.seed = 3;
  options.kills = 5;
  options.dataDir = dataDir.Path();
  options.shortestMilliseconds = 1500;
  options.longestMilliseconds = 6000;

  const KillResult result = KillRepeatedly(options);

  EXPECT_TRUE(result.Good()) << result.Summary();
  EXPECT_EQ(result.kills, 5);
  // The later kills must have met a player in the database, or they tried nothing of it.
  EXPECT_GT(result.withPlayer, 0) << result.Summary();
}

}  // namespace
}  // namespace kills
