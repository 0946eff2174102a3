// Cash-out: the amounts, the payout methods and the orders. Its start is the configuration, which start-up
// waits for.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/SceneSingleton.h"
#include "core/Describe.h"
#include "core/Json.h"
#include "engine/task/Lifetime.h"
#include "net/WebRequestConfigBase.h"

namespace cashout {

struct WithdrawRequestParamsData {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(WithdrawRequestParamsData, (), (user_id))

struct WithDrawRequest final : net::WebRequestConfig<WithdrawRequestParamsData> {};

class WithdrawManager final : public app::SceneSingleton<WithdrawManager> {
 public:
  static constexpr const char* kPath = "withdrawal/config";

  /// Asks for the configuration; `callback` hears true once an accepted reply is stored, false for a
  /// refusal, whose message is toasted, or a transport failure.
  void RequestWithdrawData(std::function<void(bool)> callback);

  /// The message of the last refusal; empty when none came.
  const std::string& RefusalMessage() const { return m_RefusalMessage; }

  /// The configuration's data as the last accepted reply had it.
  const std::optional<core::Json>& Config() const { return m_Config; }

  /// The smallest normal withdrawal until a configuration names one.
  static constexpr int kDefaultNormalWithdrawMinAmount = 100000;
  /// The smallest gold of a first tier over the payout methods of the configuration.
  int NormalWithdrawMinAmount() const;

 private:
  std::optional<core::Json> m_Config;
  std::string m_RefusalMessage;
  engine::Lifetime m_Request;
};

}  // namespace cashout
