/*
 * Keeps one process-wide set of device services, which Install replaces as a whole and the
 * accessors hand out by reference. Such a reference holds only until the next Install or
 * Uninstall, which destroys the service behind it.
 */
#include "platform/Platform.h"

#include <stdexcept>

namespace platform {
namespace {

template <class T>
T& Required(const std::unique_ptr<T>& port) {
  if (!port) throw std::logic_error("No device services are installed.");
  return *port;
}

}  // namespace

Ports& Platform::Installed() {
  static Ports ports;
  return ports;
}

void Platform::Install(Ports ports) {
  // Checked before the assignment, so a refused set leaves the installed one untouched.
  if (!ports.java || !ports.advertisingId || !ports.attribution || !ports.social || !ports.review ||
      !ports.ads) {
    throw std::invalid_argument("Every device service must be given.");
  }
  Installed() = std::move(ports);
}

void Platform::Uninstall() {
  Installed() = Ports{};
}

bool Platform::IsInstalled() {
  // One port can speak for all six, because Install accepts only a full set.
  return Installed().java != nullptr;
}

JavaBridge& Platform::Java() {
  return Required(Installed().java);
}
AdvertisingIdClient& Platform::AdvertisingId() {
  return Required(Installed().advertisingId);
}
AttributionSdk& Platform::Attribution() {
  return Required(Installed().attribution);
}
SocialSdk& Platform::Social() {
  return Required(Installed().social);
}
ReviewService& Platform::Review() {
  return Required(Installed().review);
}
AdMediationSdk& Platform::Ads() {
  return Required(Installed().ads);
}

}  // namespace platform
