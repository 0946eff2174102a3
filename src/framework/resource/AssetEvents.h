// The shape of the events that tell how reading an asset ended. `userData` is the caller's.
#pragma once

#include <string>

#include "framework/event/GameEvent.h"

namespace framework {

template <class Derived>
struct AssetEvent : PayloadEvent<Derived> {
  std::string assetName;
};

template <class Derived>
struct AssetFailureEvent : AssetEvent<Derived> {
  std::string errorMessage;
};

}  // namespace framework
