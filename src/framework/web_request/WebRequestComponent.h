// The queue of JSON POST requests. Their outcomes arrive as the events of WebRequestEvents.h.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"
#include "framework/web_request/WebRequestEvents.h"
#include "framework/web_request/WebRequestRetryForm.h"

namespace framework {

class HttpClient;

/// Base and path with one "/" between them; none is added when the base ends with one.
std::string JoinPath(std::string_view base, std::string_view path);

class WebRequestComponent final : public FrameworkComponent {
 public:
  static constexpr float kDefaultTimeout = -1;

  WebRequestComponent();
  ~WebRequestComponent() override;

  /// Answers the request's serial id, counted from 1 in each run. `token`, when there is one, is sent as
  /// the header "authorization". The time-out counts real seconds of the game's clock.
  int AddWebRequest(const std::string& uri, std::string postData, UserData userData = {},
                    const std::optional<std::string>& token = std::nullopt,
                    float timeoutSeconds = kDefaultTimeout);

  /// An error when the launcher scene has none.
  WebRequestRetryForm& RetryForm() const { return *m_RetryForm; }

  /// See Framework::WaitForTraffic.
  void WaitForTraffic(double patienceSeconds);

 private:
  void Load(engine::Properties& properties) override;
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  std::unique_ptr<HttpClient> m_Client;
  engine::Handle<WebRequestRetryForm> m_RetryForm;
  float m_TimeoutSeconds = 15;
  int m_LastSerialId = 0;
};

}  // namespace framework
