// What the verification and the update report about each pack.
#pragma once

#include <string>

#include "framework/event/GameEvent.h"

namespace framework {

template <class Derived>
struct PackEvent : Event<Derived> {
  std::string name;
};

struct PackVerifyStarted final : PackEvent<PackVerifyStarted> {};
struct PackVerified final : PackEvent<PackVerified> {};
struct PackVerifyFailed final : PackEvent<PackVerifyFailed> {};

/// Fired again for each retry.
struct PackUpdateStarted final : PackEvent<PackUpdateStarted> {};

struct PackUpdateChanged final : PackEvent<PackUpdateChanged> {
  int currentLength = 0;
};

struct PackUpdated final : PackEvent<PackUpdated> {
  int compressedLength = 0;
};

/// The pack is tried again while `retryCount` is below `totalRetryCount`.
struct PackUpdateFailed final : PackEvent<PackUpdateFailed> {
  std::string downloadUri;
  std::string errorMessage;
  int retryCount = 0;
  int totalRetryCount = 0;
};

}  // namespace framework
