// A place for the cash-out records of the run. The cash-out screens keep their own state, so it holds
// nothing yet.
#pragma once

#include "app/SceneSingleton.h"

namespace data {

struct WithdrawUserInfo {};
struct WithdrawConfigInfo {};

class DataWithdrawInfoManager final : public app::SceneSingleton<DataWithdrawInfoManager> {
 public:
  void Init() {}
  void OnLeave() {}
  void OnUpdate() override {}
};

}  // namespace data
