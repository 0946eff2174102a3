// Hands web addresses to the desktop's own opener (xdg-open), as one argument and without a shell.
#pragma once

#include "platform/AddressOpener.h"

namespace platform {

class DesktopAddressOpener final : public AddressOpener {
 public:
  /// Only http and https addresses are opened; any other is logged and left alone.
  void Open(const std::string& address) override;
};

}  // namespace platform
