// Every reply of the backend's API is one envelope: {code, data, msg, time}.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Json.h"

namespace backend {

inline constexpr int kAccepted = 0;
/// The body is no JSON object with "public" and "params".
inline constexpr int kUnreadableRequest = 400;

/// `time` in Unix seconds of the backend's clock.
core::Json Envelope(int code, core::Json data, const std::string& msg, std::int64_t time);

/// The body of a request, when it is a JSON object with a "public" object; none otherwise.
std::optional<core::Json> ReadRequestBody(const std::string& body);

}  // namespace backend
