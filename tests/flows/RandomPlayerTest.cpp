// Short seeded runs of the random player: the long ones run through goldlink-monkey.
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tools/monkey/RandomPlayer.h"

namespace monkey {
namespace {

struct Case {
  std::uint64_t seed;
  bool lossless;
};

class RandomPlayerTest : public ::testing::TestWithParam<Case> {};

TEST_P(RandomPlayerTest, MeetsNoDeadEndAndEndsWithTheBackendsGoldUnlessRepliesWereLost) {
  tests::TempDir dataDir;
  RunOptions options;
  options.seed = GetParam().seed;
  options.actions = 300;
  options.faults = GetParam().lossless ? Faults::Lossless() : Faults::All();
  options.dataDir = dataDir.Path();

  const RunResult result = Play(options);

  EXPECT_TRUE(result.Good()) << result.Summary();
  EXPECT_EQ(result.goldCompared, GetParam().lossless) << result.Summary();
  // A run that never left the first screens proves little.
  EXPECT_GE(result.screens.size(), 4u) << result.Summary();
  // Doing now and then what the guides ask puts a new player's tutorial behind them early in the run, so
  // that the home screen and the cash-out are played by both halves of the seeds.
  EXPECT_EQ(result.guidesDoneAt.size(), 2u) << result.Summary();
}

// Odd seeds start as a new player, even ones come back after the tutorial.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest,
                         ::testing::Values(Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}));

}  // namespace
}  // namespace monkey
