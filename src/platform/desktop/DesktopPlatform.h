// The desktop's stand-ins for every device service, made in one place for the program to install.
#pragma once

#include "platform/Platform.h"

namespace platform::desktop {

class DesktopAdMediation;
class DesktopJavaBridge;

struct DesktopPorts {
  Ports ports;
  /// Into `ports`, for the program and the driver to steer.
  DesktopJavaBridge* java = nullptr;
  DesktopAdMediation* ads = nullptr;
};

DesktopPorts MakeDesktopPorts();

}  // namespace platform::desktop
