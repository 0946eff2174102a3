// One event report for the game backend, from the reference pool. Ad revenue is the only kind sent.
#pragma once

#include "framework/reference/Reference.h"
#include "net/ParamsDictionary.h"

namespace services {

class ReportEvent final : public framework::Reference {
 public:
  static constexpr int kAdRevenue = 1;

  int EventType = 0;
  /// The player's user id when the report was made.
  int userId = 0;
  /// The report's parameters, in the order they were set.
  net::ParamsDictionary Data;

  void Clear() override {
    EventType = 0;
    userId = 0;
    Data.clear();
  }
};

/// Hands reports on to where they go.
class IReporter {
 public:
  virtual ~IReporter() = default;
  virtual void Report(const ReportEvent& reportEvent) = 0;
};

}  // namespace services
