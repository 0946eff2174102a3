// The player's answer to a rating question, kept with the colouring records; the game does not send it.
#pragma once

#include "core/Describe.h"
#include "net/RequestPublicData.h"
#include "net/WebRequestConfigBase.h"

namespace activities {

struct GameReviewRequestParamsData {
  int user_id = 0;
  int is_praise = 0;
};
BOOST_DESCRIBE_STRUCT(GameReviewRequestParamsData, (), (user_id, is_praise))
using GameReviewRequestBody = net::RequestBody<GameReviewRequestParamsData>;

struct GameReviewRequest final : net::WebRequestConfig<GameReviewRequestParamsData> {};

}  // namespace activities
