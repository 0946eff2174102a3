// Sends event reports to the game backend's "feature/report", signed, and does not wait for the reply.
// A report that fails is dropped by the pipeline without a retry or the retry form.
#pragma once

#include <optional>

#include "net/ParamsDictionary.h"
#include "net/WebRequestConfigBase.h"
#include "services/ReportEvent.h"

namespace services {

struct ReportRequestParamsData {
  int user_id = 0;
  int report_type = 0;
  net::ParamsDictionary report_params;
};
BOOST_DESCRIBE_STRUCT(ReportRequestParamsData, (), (user_id, report_type, report_params))

using ReportRequestBody = net::RequestBody<ReportRequestParamsData>;
struct ReportRequest final : net::WebRequestConfig<ReportRequestParamsData> {};

class HttpReporter final : public IReporter {
 public:
  static constexpr const char* kPath = "feature/report";

  /// The request belongs to the run in which it was made: a soft restart ends it where it waits.
  void Report(const ReportEvent& reportEvent) override;
};

}  // namespace services
