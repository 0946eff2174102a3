// One entry of the reward popup queue: what to show, how long it stays and what runs once it is gone.
#pragma once

#include <functional>
#include <vector>

#include "activities/rewards/RewardPopupType.h"
#include "data/RewardItem.h"
#include "framework/reference/Reference.h"

namespace activities {

class RewardParams final : public framework::Reference {
 public:
  RewardPopupType Type = RewardPopupType::ItemPopup;
  std::vector<data::RewardItem> RewardItems;
  /// Seconds until the popup closes itself; 0 keeps it open until it is closed.
  float AutoCloseTime = 0;
  std::function<void()> callback;

  void Clear() override {
    RewardItems.clear();
    callback = nullptr;
    AutoCloseTime = 0;
  }
};

}  // namespace activities
