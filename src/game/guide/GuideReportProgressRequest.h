// Tells the backend that the player has completed a guide. Its reply is not read; the two reply records
// below describe what the backend can answer about guides.
#pragma once

#include <cstdint>
#include <string>

#include "core/Describe.h"
#include "net/WebRequestConfigBase.h"

namespace game {

struct GuideReportProgressParamsData {
  int user_id = 0;
  int guide_id = 0;
};
BOOST_DESCRIBE_STRUCT(GuideReportProgressParamsData, (), (user_id, guide_id))

struct GuideReportProgressRequest final : net::WebRequestConfig<GuideReportProgressParamsData> {
  static constexpr const char* kPath = "guide/report_progress";
};

struct GuideRecord {
  bool open_guide = false;
  int step_completed = 0;
};
BOOST_DESCRIBE_STRUCT(GuideRecord, (), (open_guide, step_completed))

struct QueryGuideData {
  int code = 0;
  GuideRecord data;
  std::string msg;
  std::int64_t time = 0;
};
BOOST_DESCRIBE_STRUCT(QueryGuideData, (), (code, data, msg, time))

struct GuideReportData {
  bool is_finish_guide = false;
};
BOOST_DESCRIBE_STRUCT(GuideReportData, (), (is_finish_guide))

struct GuideReportResultData {
  int code = 0;
  GuideReportData data;
  std::string msg;
  std::int64_t time = 0;
};
BOOST_DESCRIBE_STRUCT(GuideReportResultData, (), (code, data, msg, time))

}  // namespace game
