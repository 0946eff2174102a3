// The two events of cash-out: an accepted order acknowledged on its success popup, and a method or tier
// toggle of the withdraw screen turned on.
#pragma once

#include "framework/event/GameEvent.h"
#include "framework/reference/Reference.h"

namespace cashout {

/// The player confirmed the success popup of an accepted order; the payload is the popup.
class WithdrawOrderSubmitSuccessEventArgs final
    : public framework::PayloadEvent<WithdrawOrderSubmitSuccessEventArgs> {};

enum class WithdrawToggleType : int {
  Level = 0,
  Method = 1,
};

/// Which toggle turned on: the payload of WithdrawToggleChangeEventArgs, taken from the reference pool.
class WithdrawNotifyParams final : public framework::Reference {
 public:
  /// The tier or method id.
  int Id = 0;
  WithdrawToggleType Type = WithdrawToggleType::Level;

  /// Leaves the values as they are; the next user sets both.
  void Clear() override {}
};

/// A method or tier toggle turned on; the payload is a WithdrawNotifyParams.
class WithdrawToggleChangeEventArgs final : public framework::PayloadEvent<WithdrawToggleChangeEventArgs> {};

}  // namespace cashout
