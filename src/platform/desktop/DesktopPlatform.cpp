/*
 * Builds a full set of desktop services, together with plain pointers to the two that can be
 * steered.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/desktop/DesktopAdMediation.h"
#include "platform/desktop/DesktopJavaBridge.h"
#include "platform/desktop/DesktopServices.h"

namespace platform::desktop {

DesktopPorts MakeDesktopPorts() {
  DesktopPorts made;
  auto java = std::make_unique<DesktopJavaBridge>();
  auto ads = std::make_unique<DesktopAdMediation>();
  // Taken before the moves below, which leave `java` and `ads` null. The objects themselves stay
  // in place, so these pointers hold as long as the ports do.
  made.java = java.get();
  made.ads = ads.get();
  made.ports.java = std::move(java);
  made.ports.ads = std::move(ads);
  made.ports.advertisingId = std::make_unique<DesktopAdvertisingId>();
  made.ports.attribution = std::make_unique<DesktopAttribution>();
  made.ports.social = std::make_unique<DesktopSocialSdk>();
  made.ports.review = std::make_unique<DesktopReview>();
  return made;
}

}  // namespace platform::desktop
