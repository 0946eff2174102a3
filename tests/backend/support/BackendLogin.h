// Logs a device in to a local backend on 127.0.0.1 with a plain blocking POST, as the game would.
#pragma once

#include <string>

#include "core/Json.h"

namespace tests {

/// The login's data; signed with the backend's default fallback secret.
core::Json LoginOverHttp(int port, const std::string& device);

/// A signed POST with the token; answers the reply's envelope.
core::Json PostSigned(int port, const std::string& path, const core::Json& params, const std::string& token,
                      const std::string& secret);

}  // namespace tests
