#include "core/Version.h"

namespace core {

const char* AppVersion() {
  return GOLDLINK_VERSION;
}

}  // namespace core
