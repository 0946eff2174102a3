// The one place where the game calls the phone's Java side: the device checks of the request's public
// block, vibration, the clipboard, sharing, the store's review and the advertising id.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/task/Task.h"
#include "framework/FrameworkComponent.h"
#include "net/WebRequestConfigBase.h"
#include "platform/JavaBridge.h"

namespace services {

struct GoogleIdReportRequestParamsData {
  std::optional<std::string> gps_adid;
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(GoogleIdReportRequestParamsData, (), (gps_adid, user_id))

struct GoogleIdReportRequest final : net::WebRequestConfig<GoogleIdReportRequestParamsData> {};

class AndroidBridgeComponent final : public framework::FrameworkComponent {
 public:
  static constexpr const char* kCheckManager = "com.tools.checker.CheckManager";
  static constexpr const char* kShareUtil = "com.tools.share.ShareUtil";

  using ReviewCallback = std::function<void()>;

  // Each asks the current activity anew; an error of the Java side ends the caller.
  static int CheckForVPN();
  static int CheckForAndroidSimulator();
  static int CheckSimCard();
  /// Skipped while the sound group "Vibrate" is muted.
  static void Vibrate();
  static void CancelVibrate();
  static void CopyTextToClipboard(const std::string& text);
  static std::string GetTextFormClipboard();
  static void ShareText(const std::string& content, const std::string& title);
  static bool IsAndroid() { return true; }

  /// The advertising id, or empty (with the error "GetAndroidAdvertiserId Error") when there is none.
  static std::string GetAndroidAdvertiserId();

  static constexpr const char* kGoogleIdReportPath = "user/gps_adid_report";

  /// Reads the advertising id once and, when there is one, reports it with the player's user id. Nothing
  /// listens to the reply.
  engine::Task<> ReportGoogleId();
  void RequestGoogleIdReport(const std::string& id);

  /// Offers the store's review when the player may still give one; `callback` runs once the review flow
  /// has completed, and not at all after an error.
  void AwakeGoogleReview(ReviewCallback callback);

 private:
  static platform::JavaObject Activity();
  static platform::JavaValue CallCheckManager(const char* method, std::vector<platform::JavaValue> arguments);
  static void LogReviewError(const std::string& error);

  /// Looked up once and kept, for the advertising id.
  inline static std::optional<platform::JavaObject> s_CurrentActivity;
  ReviewCallback _reviewCompleteCallback;
};

}  // namespace services
