#include "framework/web_request/WebRequestComponent.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/layout/Properties.h"
#include "framework/event/EventComponent.h"
#include "framework/web_request/HttpClient.h"

namespace framework {

std::string JoinPath(std::string_view base, std::string_view path) {
  std::string joined(base);
  if (!joined.empty() && joined.back() != '/') joined += '/';
  joined += path;
  return joined;
}

WebRequestComponent::WebRequestComponent()
    : FrameworkComponent(StepOrder::Traffic), m_Client(std::make_unique<HttpClient>()) {}

WebRequestComponent::~WebRequestComponent() = default;

void WebRequestComponent::Load(engine::Properties& properties) {
  properties.Read("timeout", m_TimeoutSeconds);
  properties.Read("retryForm", m_RetryForm);
}

int WebRequestComponent::AddWebRequest(const std::string& uri, std::string postData, UserData userData,
                                       const std::optional<std::string>& token, float timeoutSeconds) {
  const int serialId = ++m_LastSerialId;
  if (IsShutDown()) return serialId;

  HttpRequest request{.uri = uri, .postData = std::move(postData)};
  request.headers.emplace_back("Content-Type: application/json");
  if (token) request.headers.push_back("authorization: " + *token);
  request.timeoutSeconds = timeoutSeconds < 0 ? m_TimeoutSeconds : timeoutSeconds;

  m_Client->Add(std::move(request), [this, serialId, uri, userData = std::move(userData)](HttpResult result) {
    if (result.succeeded) {
      auto event = WebRequestSucceeded::Create(userData);
      event->SerialId = serialId;
      event->uri = uri;
      event->responseBytes = std::move(result.body);
      Events().Fire(this, std::move(event));
    } else {
      auto event = WebRequestFailed::Create(userData);
      event->SerialId = serialId;
      event->uri = uri;
      event->errorMessage = std::move(result.errorMessage);
      Events().Fire(this, std::move(event));
    }
  });
  return serialId;
}

void WebRequestComponent::WaitForTraffic(double patienceSeconds) {
  m_Client->WaitForTraffic(patienceSeconds);
}

void WebRequestComponent::OnStep(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  m_Client->Poll(engine::Time().realNow);
}

void WebRequestComponent::OnShutdown() {
  m_Client->CancelAll();
}

}  // namespace framework
