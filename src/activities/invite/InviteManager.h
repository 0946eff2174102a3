// The invitations: the player's own code, the friends invited and what they earned. Its start is the
// configuration, which start-up waits for.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/SceneSingleton.h"
#include "core/Describe.h"
#include "core/Json.h"
#include "engine/task/Lifetime.h"
#include "net/WebRequestConfigBase.h"

namespace activities {

struct InviteConfigParamsData {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(InviteConfigParamsData, (), (user_id))

struct InviteConfigRequest final : net::WebRequestConfig<InviteConfigParamsData> {};

class InviteManager final : public app::SceneSingleton<InviteManager> {
 public:
  static constexpr const char* kPath = "invite/config";
  /// The form where a friend's code is typed, a row of the form table.
  static constexpr int kInviteBindFormId = 154;

  /// Asks for the configuration; `callback` hears true once an accepted reply is stored, false for a
  /// refusal, whose message is toasted, or a transport failure.
  void RequestInviteConfig(std::function<void(bool)> callback);

  /// Opens the form where the player types a friend's code.
  void OpenInviteBindForm();

  /// The message of the last refusal; empty when none came.
  const std::string& RefusalMessage() const { return m_RefusalMessage; }

  /// The configuration's data as the last accepted reply had it.
  const std::optional<core::Json>& Config() const { return m_Config; }

 private:
  std::optional<core::Json> m_Config;
  std::string m_RefusalMessage;
  engine::Lifetime m_Request;
};

}  // namespace activities
