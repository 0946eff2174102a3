// The boot layer's own retry panel: a message and one button with a given label and action. The panel
// that start-up shows when the backend cannot be reached is the web-request queue's; this one is kept for
// a boot step that wants its own.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace app::boot {

class RetryForm final : public engine::Component {
 public:
  /// Labels the button, binds it to `onRetry` and shows the localized "Common_Content_tip". A shown panel
  /// pops in the first time.
  void Init(const std::string& buttonText, std::function<void()> onRetry);

 protected:
  void OnDestroy() override;

 private:
  bool m_PoppedIn = false;
};

}  // namespace app::boot
