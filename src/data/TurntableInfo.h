// The spin wheel: its prizes in cell order, the spins left, and the pointer towards its big reward.
#pragma once

#include <utility>
#include <vector>

#include "core/Describe.h"
#include "data/RewardItem.h"

namespace data {

/// How many gold pictures a cell of the wheel shows.
struct RewardIcon {
  int id = 0;
  int picture_gold_count = 0;
};
BOOST_DESCRIBE_STRUCT(RewardIcon, (), (id, picture_gold_count))

class TurntableInfo {
 public:
  void TurntableConfigInfo(int frequencyCount, std::vector<RewardItem> rewards, int maxPerDay) {
    BigRewardFrequencyCount = frequencyCount;
    TurntableRewards = std::move(rewards);
    WheelMaxNumPerDay = maxPerDay;
  }
  void UpdateBigRewardLeftCount(int progress) { BigRewadCurrentProgress = progress; }
  void UpdateWheelFrequency(int frequency) { WheelFrequency = frequency; }
  void UpdateIsTenBigReward(int isBigReward) { IsTenBigReward = isBigReward; }
  void SetNumIcon(std::vector<RewardIcon> icons) { picture_gold_count = std::move(icons); }
  /// The prize of that cell; null when the wheel has none or the index is outside it.
  const RewardItem* GetTurntableItemInfoByIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(TurntableRewards.size())) return nullptr;
    return &TurntableRewards[static_cast<std::size_t>(index)];
  }

  int BigRewardFrequencyCount = 0;
  int BigRewadCurrentProgress = 0;
  int IsTenBigReward = 0;
  std::vector<RewardItem> TurntableRewards;
  std::vector<RewardIcon> picture_gold_count;
  int WheelFrequency = 0;
  int WheelMaxNumPerDay = 0;
  int ResetTime = 0;
};

}  // namespace data
