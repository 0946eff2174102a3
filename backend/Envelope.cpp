/*
 * Wraps a reply in the common envelope and parses a request's body.
 */
#include "backend/Envelope.h"

#include <utility>

namespace backend {

core::Json Envelope(int code, core::Json data, const std::string& msg, std::int64_t time) {
  return core::Json::Object({{"code", code}, {"data", std::move(data)}, {"msg", msg}, {"time", time}});
}

std::optional<core::Json> ReadRequestBody(const std::string& body) {
  auto json = core::Json::TryParse(body);
  if (!json || !json->IsObject() || !(*json)["public"].IsObject()) return std::nullopt;
  const core::Json& params = (*json)["params"];
  // Null params pass and reach the caller as they are; a list or a text there makes the whole body
  // unreadable.
  if (!params.IsNull() && !params.IsObject()) return std::nullopt;
  return json;
}

}  // namespace backend
