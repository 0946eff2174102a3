// Short seeded runs of the game against replies and notices changed field by field; goldlink-mutate runs the
// long ones.
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tools/mutate/ReplyMutations.h"

namespace mutate {
namespace {

class ReplyMutationTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(ReplyMutationTest, NeitherLosesNorMakesUpGoldAndEndsWithTheBackendsGold) {
  tests::TempDir dataDir;
  MutationOptions options;
  options.seed = GetParam();
  options.actions = 250;
  options.dataDir = dataDir.Path();

  const MutationResult result = MutateRepliesAndPushes(options);

  EXPECT_TRUE(result.Good()) << result.Summary();
  // The run must have changed replies of many paths, and some notices, to prove anything.
  EXPECT_GE(result.byPath.size(), 6u) << result.Summary();
  EXPECT_GT(result.pushes, 0) << result.Summary();
}

// Odd seeds start as a new player, even ones come back after the tutorial.
INSTANTIATE_TEST_SUITE_P(Seeds, ReplyMutationTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace mutate
