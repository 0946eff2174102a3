// The balloon that floats over the home screen: what the next one gives, how many are left today, and how
// long until it comes.
#pragma once

#include "data/RewardItem.h"

namespace data {

class BalloonInfo {
 public:
  /// An interval of 0 keeps the one held: the claim reply carries none.
  void UpdateBalloonInfo(const RewardItem& reward, int leftCount, int intervalSeconds) {
    BalloonReward = reward;
    BalloonLeftCount = leftCount;
    if (intervalSeconds != 0) BalloonIntervalTime = intervalSeconds;
  }

  RewardItem BalloonReward;
  int BalloonLeftCount = 0;
  int BalloonIntervalTime = 0;
};

}  // namespace data
