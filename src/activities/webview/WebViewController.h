// The mini-games in the web view: which games, their rewards and how many are left today. Its start is the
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

struct WebViewConfigRequestParams {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(WebViewConfigRequestParams, (), (user_id))

struct WebViewConfigRequest final : net::WebRequestConfig<WebViewConfigRequestParams> {};

class WebViewController final : public app::SceneSingleton<WebViewController> {
 public:
  static constexpr const char* kPath = "webview/get_webview_config";

  /// Asks for the configuration; `callback` hears true once an accepted reply is stored, false for a
  /// refusal, whose message is toasted, or a transport failure.
  void RequestWebviewConfig(std::function<void(bool)> callback);

  /// The mini-game rewards left today, as the login reports them.
  void SetRemainingRewardCount(int count) { m_RemainingRewardCount = count; }
  int RemainingRewardCount() const { return m_RemainingRewardCount; }

  /// The message of the last refusal; empty when none came.
  const std::string& RefusalMessage() const { return m_RefusalMessage; }

  /// The configuration's data as the last accepted reply had it.
  const std::optional<core::Json>& Config() const { return m_Config; }

 private:
  std::optional<core::Json> m_Config;
  std::string m_RefusalMessage;
  int m_RemainingRewardCount = 0;
  engine::Lifetime m_Request;
};

}  // namespace activities
