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
/// No "authorization" header, or a token that is not in force.
inline constexpr int kNotLoggedIn = 401;
/// `sig` is not the signature of the body with any secret in force.
inline constexpr int kBadSignature = 403;
/// The params do not fit the path.
inline constexpr int kWrongParams = 422;
/// The request is well formed, but what it asks for is not due: a reward taken, a limit reached.
inline constexpr int kNotDue = 409;

/// `time` in Unix seconds of the backend's clock.
core::Json Envelope(int code, core::Json data, const std::string& msg, std::int64_t time);

/// The body of a request, when it is a JSON object with a "public" object; none otherwise.
std::optional<core::Json> ReadRequestBody(const std::string& body);

}  // namespace backend
