// The way into the phone's Java side: static methods of the app's plug-in classes, called by class and
// method name, the activity's UI thread, and the messages that the plug-ins send back to named receivers.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/task/Subscription.h"

namespace platform {

/// A Java object that the game holds on to, such as the current activity.
struct JavaObject {
  std::string className;
  bool operator==(const JavaObject&) const = default;
};

/// An argument or a result: nothing, a flag, a whole number, a text or an object.
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaObject>;

/// A missing class or method, wrong arguments, or an exception raised on the Java side.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaBridge {
 public:
  /// A message by method name with one text, delivered on the main thread.
  using MessageHandler = std::function<void(std::string_view method, std::string_view text)>;

  virtual ~JavaBridge() = default;

  /// The engine's player class keeps the current activity in its static field "currentActivity".
  virtual JavaObject CurrentActivity() = 0;

  /// Calls a static method and answers its result; throws JavaError.
  virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                               std::vector<JavaValue> arguments) = 0;

  /// Runs `runnable` on the activity's UI thread, after what was posted before it, and returns at once.
  /// An error inside it stays on that thread.
  virtual void RunOnUiThread(const JavaObject& activity, std::function<void()> runnable) = 0;

  /// Hands the messages that the plug-ins send to `receiver` to `handler`, until the subscription ends.
  virtual engine::Subscription ListenForMessages(std::string receiver, MessageHandler handler) = 0;

  /// Reads a flag result as the bridge's callers want it: 1 or 0.
  static int AsFlag(const JavaValue& value);
  static std::string AsText(const JavaValue& value);
};

}  // namespace platform
