#include "services/WebViewComponent.h"

#include <exception>

#include "core/Log.h"
#include "platform/Platform.h"

namespace services {

void WebViewComponent::OnCreate() {
  Life().Hold(platform::Platform::Java().ListenForMessages(
      kReceiver, [this](std::string_view method, std::string_view text) {
        const std::string argument(text);
        if (method == "OnPageStarted") {
          OnPageStarted(argument);
        } else if (method == "OnPageFinished") {
          OnPageFinished(argument);
        } else if (method == "OnCountdownDone") {
          OnCountdownDone(argument);
        } else {
          core::Log::Warning("The web view sent the unknown message {0}.", method);
        }
      }));
}

void WebViewComponent::Post(std::string method, std::vector<platform::JavaValue> arguments) {
  platform::JavaBridge& java = platform::Platform::Java();
  java.RunOnUiThread(java.CurrentActivity(),
                     [&java, method = std::move(method), arguments = std::move(arguments)]() mutable {
                       try {
                         java.CallStatic(kWebViewManager, method, std::move(arguments));
                       } catch (const std::exception& error) {
                         core::Log::Error("android webview {0} failed: {1}", method, error.what());
                       }
                     });
}

void WebViewComponent::LoadWebView(const std::string& siteName, const std::string& url, int width, int height,
                                   int durationWithTouch, const std::string& rewardJson) {
  Post("onInit", {platform::Platform::Java().CurrentActivity(), false});
  Post("addWebView", {siteName, url, width, height, durationWithTouch, rewardJson});
}

void WebViewComponent::RemoveWebView(const std::string& siteName) {
  Post("removeWebView", {siteName});
  m_PageStarted.Clear();
  m_PageFinished.Clear();
  m_CountdownDone.Clear();
}

void WebViewComponent::android_webview_setRewardQueueFromJson(const std::string& rewardJson) {
  Post("setRewardQueueFromJson", {rewardJson});
}

void WebViewComponent::android_webview_setUrl(const std::string& siteName, const std::string& url) {
  Post("loadUrl", {siteName, url});
}

engine::Subscription WebViewComponent::InternalOnPageStarted(PageFinishedDelegate handler) {
  return m_PageStarted.Connect(std::move(handler));
}

engine::Subscription WebViewComponent::InternalOnPageFinished(PageFinishedDelegate handler) {
  return m_PageFinished.Connect(std::move(handler));
}

engine::Subscription WebViewComponent::InternalOnCountdownDone(CountdownDoneDelegate handler) {
  return m_CountdownDone.Connect(std::move(handler));
}

void WebViewComponent::OnPageStarted(const std::string& startedEvent) {
  core::Log::Info("android webview OnPageStarted: {0}", startedEvent);
  m_PageStarted.Emit(startedEvent);
}

void WebViewComponent::OnPageFinished(const std::string& finishedEvent) {
  core::Log::Info("android webview OnPageFinished: {0}", finishedEvent);
  m_PageFinished.Emit(finishedEvent);
}

void WebViewComponent::OnCountdownDone(const std::string& currentIndex) {
  core::Log::Info("android webview OnCountdownDone: {0}", currentIndex);
  m_CountdownDone.Emit(currentIndex);
}

}  // namespace services
