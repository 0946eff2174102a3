// Reading a backend reply's text into its record, as every sender of requests does.
#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "core/Log.h"
#include "core/Record.h"

namespace net {

/// The reply read from its text; none, with an error logged that names the path and the fault, when it does
/// not read. The text itself is never logged: replies can carry accounts.
template <class Reply>
std::optional<Reply> ReadReply(std::string_view path, std::string_view text) {
  try {
    return core::FromJsonText<Reply>(text);
  } catch (const std::exception& error) {
    core::Log::Error("{0} sent an unreadable reply: {1}", path, error.what());
    return std::nullopt;
  }
}

}  // namespace net
