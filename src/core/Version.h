// The version of this build.
#pragma once

namespace core {

/// For example "1.0.0".
const char* AppVersion();

}  // namespace core
