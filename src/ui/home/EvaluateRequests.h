// The two requests of the rating prompt: whether it is due, and what the player answered.
#pragma once

#include "core/Describe.h"
#include "net/WebRequestConfigBase.h"
#include "net/WebResponse.h"

namespace ui {

struct IsEvaluateRequestBodyParamsData {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(IsEvaluateRequestBodyParamsData, (), (user_id))
struct IsEvaluateRequest final : net::WebRequestConfig<IsEvaluateRequestBodyParamsData> {
  static constexpr const char* kPath = "user/praise_info";
};

/// The reply's data: 1 asks for the prompt, anything else does not.
struct IsEvaluateInfoData {
  int is_pop_ups = 0;
};
BOOST_DESCRIBE_STRUCT(IsEvaluateInfoData, (), (is_pop_ups))
using IsEvaluateInfo = net::WebResponse<IsEvaluateInfoData>;

struct EvaluateRequestBodyParamsData {
  int user_id = 0;
  /// 1 for five stars, else 0.
  int is_praise = 0;
};
BOOST_DESCRIBE_STRUCT(EvaluateRequestBodyParamsData, (), (user_id, is_praise))
struct EvaluateRequest final : net::WebRequestConfig<EvaluateRequestBodyParamsData> {
  static constexpr const char* kPath = "user/praise";
};

}  // namespace ui
