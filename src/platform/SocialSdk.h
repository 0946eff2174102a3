// The social SDK. The game only initialises it; ads work without it.
#pragma once

#include <functional>

namespace platform {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  /// Calls `completion` once the attempt is over, successful or not.
  virtual void Initialize(std::function<void()> completion) = 0;
  virtual bool IsInitialized() const = 0;
};

}  // namespace platform
