// The arithmetic of the wheel's landing and of the big reward's sweep, on plain values.
#include <array>
#include <vector>

#include <gmock/gmock.h>

#include "activities/bigreward/BigRewardForm.h"
#include "activities/wheel/TurntableForm.h"

namespace activities {
namespace {

TEST(RewardActivitiesRulesTest, TheWheelTurnsFiveTimesAndStopsWithThePrizeUnderThePointer) {
  struct Case {
    float unitAngle;
    int rewardIndex;
    float target;
  };
  // The targets are five turns back, -1800, plus the index times the unit angle, plus 22.5: for 45
  // and 3 that is -1800 + 135 + 22.5 = -1642.5. The 60 degree case keeps the same 22.5.
  for (const Case& c :
       {Case{45, 3, -1642.5f}, Case{45, 0, -1777.5f}, Case{45, 7, -1462.5f}, Case{60, 2, -1657.5f}}) {
    EXPECT_FLOAT_EQ(TurntableForm::TargetAngle(c.unitAngle, c.rewardIndex), c.target)
        << c.unitAngle << " " << c.rewardIndex;
  }
}

TEST(RewardActivitiesRulesTest, TheSweepEasesInAndOutAndFindsTheCellThatStrictlyHoldsThePointer) {
  EXPECT_FLOAT_EQ(BigRewardForm::SmoothStep(-1), 0);
  EXPECT_FLOAT_EQ(BigRewardForm::SmoothStep(0.5f), 0.5f);
  // The curve is 3t² - 2t³, so 0.25 gives 0.1875 - 0.03125; inputs outside 0 to 1 are clamped.
  EXPECT_FLOAT_EQ(BigRewardForm::SmoothStep(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(BigRewardForm::SmoothStep(2), 1);

  // Three cells 160 wide with gaps of 6. Cells are numbered from 1, which leaves 0 to mean none.
  const std::vector<std::array<float, 2>> edges{{-250, -90}, {-84, 76}, {82, 242}};
  EXPECT_EQ(BigRewardForm::CellAt(edges, -200), 1);
  EXPECT_EQ(BigRewardForm::CellAt(edges, 0), 2);
  EXPECT_EQ(BigRewardForm::CellAt(edges, 100), 3);
  EXPECT_EQ(BigRewardForm::CellAt(edges, -90), 0) << "an edge belongs to no cell";
  EXPECT_EQ(BigRewardForm::CellAt(edges, -87), 0) << "between two cells";
  EXPECT_EQ(BigRewardForm::CellAt(edges, 300), 0);
}

}  // namespace
}  // namespace activities
