/*
 * Answers static Java calls from a table of functions that the constructor fills. CallStatic finds
 * the entry by class and method name, checks the number of arguments, counts the call and runs the
 * body, which checks the types of the arguments it reads. Messages go the other way through one
 * signal per receiver name: the web page's callback calls SendMessage, which reaches the handlers
 * before it returns.
 */
#include "platform/desktop/DesktopJavaBridge.h"

#include <fmt/core.h>

#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

namespace platform::desktop {
namespace {

// The method table and the call counts share this key, such as
// "com.tools.share.ShareUtil.shareUrl", so both must build it here.
std::string Key(std::string_view className, std::string_view method) {
  return fmt::format("{0}.{1}", className, method);
}

// `index` must be below the size; CallStatic's count check ensures that before a body runs. The
// answer refers into `arguments` and must not outlive them.
const std::string& TextAt(const std::vector<JavaValue>& arguments, std::size_t index) {
  if (const auto* text = std::get_if<std::string>(&arguments[index])) return *text;
  throw JavaError(fmt::format("Argument {0} must be a text.", index));
}

int IntAt(const std::vector<JavaValue>& arguments, std::size_t index) {
  // get_if matches the exact alternative and converts nothing, so a flag is refused as well.
  if (const auto* value = std::get_if<int>(&arguments[index])) return *value;
  throw JavaError(fmt::format("Argument {0} must be a whole number.", index));
}

engine::Input& DeviceInput() {
  // Looked up on each use, so an engine must be current when a clipboard method is called, not
  // when the bridge is made.
  return engine::Engine::Current().GetInput();
}

}  // namespace

DesktopJavaBridge::DesktopJavaBridge() {
  // The checks are read at each call, so a change made through Checks() shows in the next answer.
  Define(kCheckManager, "isVPNActive", 1, [this](const auto&) { return JavaValue(m_Checks.vpn); });
  Define(kCheckManager, "isAndroidSimulator", 1,
         [this](const auto&) { return JavaValue(m_Checks.simulator); });
  Define(kCheckManager, "hasSimCard", 1, [this](const auto&) { return JavaValue(m_Checks.simCard); });
  Define(kCheckManager, "Vibrate", 1, [](const auto&) {
    core::Log::Info("The phone would vibrate now.");
    return JavaValue();
  });
  Define(kCheckManager, "CancelVibrate", 1, [](const auto&) { return JavaValue(); });
  Define(kCheckManager, "CopyTextToClipboard", 2, [](const auto& arguments) {
    // Only argument 1 is read; argument 0 is counted but its type is not checked.
    DeviceInput().SetClipboard(TextAt(arguments, 1));
    return JavaValue();
  });
  Define(kCheckManager, "GetTextFromClipboard", 1,
         [](const auto&) { return JavaValue(DeviceInput().Clipboard()); });
  // shareUrl(activity, url, imagePath, content, title, packageName): a desktop has no share sheet, so the
  // text goes to the clipboard, ready to paste wherever the player wants to share it.
  Define(kShareUtil, "shareUrl", 6, [this](const auto& arguments) {
    const std::string& content = TextAt(arguments, 3);
    DeviceInput().SetClipboard(content);
    Tell(fmt::format("Copied to share: {0}", content));
    return JavaValue();
  });
  DefineWebView();
}

// The web view's plug-in: a desktop opens the page in the system's browser and shows the reward turns'
// countdowns itself, below the game's top bar (DesktopWebPage).
void DesktopJavaBridge::DefineWebView() {
  Define(kWebViewManager, "onInit", 2, [](const auto&) { return JavaValue(); });
  Define(kWebViewManager, "addWebView", 6, [this](const auto& arguments) {
    // One page at a time: an open one is closed before the next is shown.
    if (m_WebPage) m_WebPage->Close();
    const std::string& siteName = TextAt(arguments, 0);
    // The callback copies siteName, since the local is a reference into `arguments`, which are
    // gone once the call ends. The page's messages go to the receiver of that name, so a listener
    // must register under the site name. Arguments 2 and 4 are not read.
    m_WebPage = DesktopWebPage::Show(siteName, TextAt(arguments, 1), IntAt(arguments, 3),
                                     DesktopWebPage::ReadQueue(TextAt(arguments, 5)),
                                     [this, siteName](std::string_view method, const std::string& text) {
                                       SendMessage(siteName, method, text);
                                     });
    return JavaValue();
  });
  Define(kWebViewManager, "removeWebView", 1, [this](const auto& arguments) {
    if (m_WebPage && m_WebPage->SiteName() == TextAt(arguments, 0)) m_WebPage->Close();
    m_WebPage = {};
    return JavaValue();
  });
  Define(kWebViewManager, "setRewardQueueFromJson", 1, [this](const auto& arguments) {
    // Without a page the queue is neither read nor kept for a later one; addWebView brings its
    // own.
    if (m_WebPage) m_WebPage->SetQueue(DesktopWebPage::ReadQueue(TextAt(arguments, 0)));
    return JavaValue();
  });
  Define(kWebViewManager, "loadUrl", 2, [this](const auto& arguments) {
    // A call that names another site than the page's does nothing and raises no error.
    if (m_WebPage && m_WebPage->SiteName() == TextAt(arguments, 0)) m_WebPage->LoadUrl(TextAt(arguments, 1));
    return JavaValue();
  });
}

void DesktopJavaBridge::Define(const std::string& className, const std::string& method,
                               std::size_t argumentCount, Method body) {
  // Defining the same class and method again replaces the earlier body.
  m_Methods[Key(className, method)] = {argumentCount, std::move(body)};
}

void DesktopJavaBridge::Tell(const std::string& text) const {
  // The text is passed as an argument and not as the format, because shared content may hold
  // braces.
  core::Log::Info("{0}", text);
  if (m_Announce) m_Announce(text);
}

int DesktopJavaBridge::CallCount(std::string_view className, std::string_view method) const {
  const auto found = m_Calls.find(Key(className, method));
  // Calls refused for an unknown name or a wrong number of arguments are not in this count.
  return found == m_Calls.end() ? 0 : found->second;
}

JavaObject DesktopJavaBridge::CurrentActivity() {
  return JavaObject{kActivity};
}

JavaValue DesktopJavaBridge::CallStatic(std::string_view className, std::string_view method,
                                        std::vector<JavaValue> arguments) {
  const std::string key = Key(className, method);
  const auto found = m_Methods.find(key);
  if (found == m_Methods.end()) throw JavaError(fmt::format("There is no static method {0}.", key));
  const auto& [count, body] = found->second;
  if (arguments.size() != count) {
    throw JavaError(fmt::format("{0} takes {1} arguments, not {2}.", key, count, arguments.size()));
  }
  // Counted before the body runs, so a call whose body throws still counts.
  ++m_Calls[key];
  return body(arguments);
}

void DesktopJavaBridge::RunOnUiThread(const JavaObject& /*activity*/, std::function<void()> runnable) {
  // The runnable has finished by the time this returns. Its exceptions, JavaError among them, are
  // logged here, because the caller is not to see errors from the UI thread.
  try {
    runnable();
  } catch (const std::exception& error) {
    core::Log::Error("A call on the UI thread failed: {0}", error.what());
  }
}

engine::Subscription DesktopJavaBridge::ListenForMessages(std::string receiver, MessageHandler handler) {
  // The first listener creates the receiver's signal and later ones share it.
  auto& signal = m_Receivers[receiver];
  if (!signal) signal = std::make_unique<engine::Signal<std::string_view, std::string_view>>();
  return signal->Connect(std::move(handler));
}

void DesktopJavaBridge::SendMessage(const std::string& receiver, std::string_view method,
                                    std::string_view text) {
  const auto found = m_Receivers.find(receiver);
  // Entries are not removed when subscriptions end, so this warning is for names that nobody has
  // ever listened for.
  if (found == m_Receivers.end()) {
    core::Log::Warning("Nobody receives the message {0} for {1}.", method, receiver);
    return;
  }
  found->second->Emit(method, text);
}

}  // namespace platform::desktop
