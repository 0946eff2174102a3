// Tells the backend how many stars went into the current colouring card.
#pragma once

#include "core/Describe.h"
#include "net/RequestPublicData.h"
#include "net/WebRequestConfigBase.h"

namespace data {

struct PhotoUpLoadRequestBodyParamsData {
  int user_id = 0;
  int card_id = 0;
  int consume_star_count = 0;
};
BOOST_DESCRIBE_STRUCT(PhotoUpLoadRequestBodyParamsData, (), (user_id, card_id, consume_star_count))
using PhotoUpLoadRequestBody = net::RequestBody<PhotoUpLoadRequestBodyParamsData>;

struct PhotoUpLoadRequest final : net::WebRequestConfig<PhotoUpLoadRequestBodyParamsData> {};

}  // namespace data
