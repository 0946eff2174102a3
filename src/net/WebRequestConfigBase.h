// The descriptors of backend requests: one class a path, which names its params record.
//
//   struct PhotoUpLoadRequestBodyParamsData { int user_id = 0; int card_id = 0; int consume_star_count = 0;
//   }; BOOST_DESCRIBE_STRUCT(PhotoUpLoadRequestBodyParamsData, (), (user_id, card_id, consume_star_count))
//   struct PhotoUpLoadRequest final : net::WebRequestConfig<PhotoUpLoadRequestBodyParamsData> {};
//
// A params record lists its members in the order of the wire; the request's arguments fill them in that
// order. A string member is a std::optional<std::string>, null until an argument sets it.
#pragma once

#include <string>

#include "net/RequestPublicData.h"

namespace net {

struct WebRequestConfigBase {
  /// The path under the backend's address, such as "feature/report".
  std::string port;
};

template <class Params>
struct WebRequestConfig : WebRequestConfigBase {
  using ParamsType = Params;

  RequestBody<Params> body;
};

}  // namespace net
