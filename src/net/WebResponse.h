// The envelope of every backend reply. `code` 0 is an acceptance; any other is a refusal whose `msg` the
// player may be shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Describe.h"

namespace net {

template <class Data>
struct WebResponse {
  int code = 0;
  std::optional<Data> data;
  std::string msg;
  std::int64_t time = 0;  ///< The backend's time stamp.

  static constexpr core::FieldNames kMayBeAbsent{"msg", "time"};

  BOOST_DESCRIBE_CLASS(WebResponse, (), (code, data, msg, time), (), ())
};

}  // namespace net
