// What the coin reward popup is opened with: the gold to credit and show, where its gold panel sits, and
// what runs when it closes.
#pragma once

#include <functional>
#include <memory>

#include "core/Decimal.h"
#include "framework/reference/ReferencePool.h"
#include "services/RefParams.h"

namespace ui {

class CoinRewardParam final : public services::RefParams {
 public:
  /// The balloon and the big reward.
  static constexpr int kActivityType = 0;
  /// The wheel, whose form has its gold panel further right.
  static constexpr int kWheelType = 1;
  /// A level's reward taken home.
  static constexpr int kLevelRewardType = 2;

  static std::shared_ptr<CoinRewardParam> Create(int type, core::Decimal addNum,
                                                 std::function<void()> callback = {}) {
    auto param = framework::ReferencePool::Acquire<CoinRewardParam>();
    param->CreateRoot();
    param->type = type;
    param->addNum = addNum;
    param->callback = std::move(callback);
    return param;
  }

  int type = 0;
  core::Decimal addNum;
  std::function<void()> callback;
  /// Set by the popup that credited the gold, so that the same grant is never credited twice.
  bool credited = false;

 protected:
  void ClearDirtyData() override {
    type = 0;
    addNum = 0;
    callback = nullptr;
    credited = false;
  }
};

}  // namespace ui
