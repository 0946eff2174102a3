/*
 * Turns a report event into a backend request and runs it as a task on the report component's
 * life.
 */
#include "services/HttpReporter.h"

#include <any>
#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/task/Task.h"
#include "net/WebRequestExtension.h"
#include "services/ReportComponent.h"

namespace services {
namespace {

engine::Task<> Send(std::vector<std::any> args, HttpReporter* reporter) {
  co_await net::WebRequestExtension::Request<ReportRequest>(std::move(args), reporter);
}

}  // namespace

void HttpReporter::Report(const ReportEvent& reportEvent) {
  // Copies the event's fields, so the task needs nothing of the event after Report returns. The
  // path comes first, then the values in the order of ReportRequestParamsData.
  std::vector<std::any> args{std::string(kPath), reportEvent.userId, reportEvent.EventType, reportEvent.Data};
  ReportComponent::Find().Life().Run(Send(std::move(args), this));
}

}  // namespace services
