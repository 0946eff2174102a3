// Shows a web page in the phone's native web view, which the app's plug-in draws over the game, and hands
// the plug-in's three page events back to the game. Calls into the plug-in run on the activity's UI
// thread and answer nothing; its events come back as messages by method name, on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task/Signal.h"
#include "engine/task/Subscription.h"
#include "framework/FrameworkComponent.h"
#include "platform/JavaBridge.h"

namespace services {

class WebViewComponent final : public framework::FrameworkComponent {
 public:
  static constexpr const char* kWebViewManager = "com.tools.wb.WBManager";
  /// The receiver of the plug-in's messages.
  static constexpr const char* kReceiver = "WebViewComponent";

  using PageFinishedDelegate = std::function<void(const std::string& eventText)>;
  using PageStartedDelegate = std::function<void(const std::string& eventText)>;
  using CountdownDoneDelegate = std::function<void(const std::string& currentIndex)>;

  /// Initialises the plug-in, then adds the page under `siteName`: two posts, in that order.
  void LoadWebView(const std::string& siteName, const std::string& url, int width, int height,
                   int durationWithTouch, const std::string& rewardJson);
  /// Removes the page and drops every subscriber of the three events.
  void RemoveWebView(const std::string& siteName);
  void android_webview_setRewardQueueFromJson(const std::string& rewardJson);
  void android_webview_setUrl(const std::string& siteName, const std::string& url);
  static bool IsAndroid() { return true; }

  engine::Subscription InternalOnPageStarted(PageFinishedDelegate handler);
  engine::Subscription InternalOnPageFinished(PageFinishedDelegate handler);
  engine::Subscription InternalOnCountdownDone(CountdownDoneDelegate handler);

  // What the plug-in calls back.
  void OnPageStarted(const std::string& startedEvent);
  void OnPageFinished(const std::string& finishedEvent);
  void OnCountdownDone(const std::string& currentIndex);

 protected:
  void OnCreate() override;

 private:
  /// Posts one static call of the plug-in to the UI thread.
  static void Post(std::string method, std::vector<platform::JavaValue> arguments);

  engine::Signal<const std::string&> m_PageStarted;
  engine::Signal<const std::string&> m_PageFinished;
  engine::Signal<const std::string&> m_CountdownDone;
};

}  // namespace services
