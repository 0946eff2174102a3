// The Java side as a desktop plays it: the app's plug-in classes answer by class and method name, the
// clipboard is the engine's (the system's, with a window), sharing copies the text and says so, and the
// UI thread is the main thread.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/task/Signal.h"
#include "platform/JavaBridge.h"
#include "platform/desktop/DesktopWebPage.h"

namespace platform::desktop {

/// What the device checks of the plug-in answer; a desktop is no emulator, has no SIM and no VPN.
struct DeviceChecks {
  bool vpn = false;
  bool simulator = false;
  bool simCard = false;
};

class DesktopJavaBridge final : public JavaBridge {
 public:
  static constexpr const char* kCheckManager = "com.tools.checker.CheckManager";
  static constexpr const char* kShareUtil = "com.tools.share.ShareUtil";
  static constexpr const char* kWebViewManager = "com.tools.wb.WBManager";
  static constexpr const char* kActivity = "DesktopActivity";

  /// Tells the player something that a phone would show in its own way, such as a share sheet.
  using Announce = std::function<void(const std::string& text)>;

  DesktopJavaBridge();

  DeviceChecks& Checks() { return m_Checks; }
  /// Without one, announcements go to the log only.
  void SetAnnounce(Announce announce) { m_Announce = std::move(announce); }

  /// How often a static method was called.
  int CallCount(std::string_view className, std::string_view method) const;
  /// The web view's page as the desktop shows it; null when none is shown.
  DesktopWebPage* WebPage() const { return m_WebPage.Get(); }

  /// What a plug-in does when it sends a message back: it reaches the receiver's handlers at once.
  void SendMessage(const std::string& receiver, std::string_view method, std::string_view text);

  JavaObject CurrentActivity() override;
  JavaValue CallStatic(std::string_view className, std::string_view method,
                       std::vector<JavaValue> arguments) override;
  void RunOnUiThread(const JavaObject& activity, std::function<void()> runnable) override;
  engine::Subscription ListenForMessages(std::string receiver, MessageHandler handler) override;

 private:
  using Method = std::function<JavaValue(const std::vector<JavaValue>& arguments)>;

  void Define(const std::string& className, const std::string& method, std::size_t argumentCount,
              Method body);
  void Tell(const std::string& text) const;
  void DefineWebView();

  /// The page that the web view shows, if any.
  engine::Handle<DesktopWebPage> m_WebPage;
  DeviceChecks m_Checks;
  Announce m_Announce;
  std::map<std::string, std::pair<std::size_t, Method>, std::less<>> m_Methods;
  std::map<std::string, int, std::less<>> m_Calls;
  std::map<std::string, std::unique_ptr<engine::Signal<std::string_view, std::string_view>>, std::less<>>
      m_Receivers;
};

}  // namespace platform::desktop
