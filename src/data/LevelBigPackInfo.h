// The big reward: a pack that opens after a number of levels won today.
#pragma once

#include "data/RewardItem.h"

namespace data {

class LevelBigPackInfo {
 public:
  void SetLevelBigPackConfig(const RewardItem& baseReward, int requiredLevels) {
    BaseRewardValue = baseReward;
    RequiredLevelCount = requiredLevels;
  }
  void UpdateClearedLevelCount(int cleared, int left) {
    ClearedLevelCount = cleared;
    LeftCount = left;
  }
  void UpdateLeftCount(int left) { LeftCount = left; }

  RewardItem BaseRewardValue;
  int RequiredLevelCount = 0;
  int ClearedLevelCount = 0;
  /// 0 hides the big reward.
  int LeftCount = 0;
};

}  // namespace data
