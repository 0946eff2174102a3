/*
 * Carries the game's device queries and actions to static Java methods, and runs the advertising
 * id report and the store review. Most calls pass through CallCheckManager, which supplies the
 * current activity. The id report and the review finish later, so their continuations are tied to
 * the component's Life. Between calls the class keeps the activity used for the advertising id and
 * the callback of a review in progress.
 */
#include "services/AndroidBridgeComponent.h"

#include <any>
#include <exception>
#include <utility>

#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/sound/SoundComponent.h"
#include "net/WebRequestExtension.h"
#include "platform/Platform.h"

namespace services {
namespace {

constexpr const char* kVibrateGroup = "Vibrate";

}  // namespace

platform::JavaObject AndroidBridgeComponent::Activity() {
  return platform::Platform::Java().CurrentActivity();
}

// Puts the activity in front of the caller's arguments, so callers list only their own; an empty
// list still sends the activity.
platform::JavaValue AndroidBridgeComponent::CallCheckManager(const char* method,
                                                             std::vector<platform::JavaValue> arguments) {
  arguments.insert(arguments.begin(), Activity());
  return platform::Platform::Java().CallStatic(kCheckManager, method, std::move(arguments));
}

int AndroidBridgeComponent::CheckForVPN() {
  return platform::JavaBridge::AsFlag(CallCheckManager("isVPNActive", {}));
}

int AndroidBridgeComponent::CheckForAndroidSimulator() {
  return platform::JavaBridge::AsFlag(CallCheckManager("isAndroidSimulator", {}));
}

int AndroidBridgeComponent::CheckSimCard() {
  return platform::JavaBridge::AsFlag(CallCheckManager("hasSimCard", {}));
}

void AndroidBridgeComponent::Vibrate() {
  if (auto* sound = framework::Framework::Find<framework::SoundComponent>()) {
    const framework::SoundGroup* group = sound->GetGroup(kVibrateGroup);
    // Only a group that exists and is muted stops the vibration. Without a sound component or
    // without the group the device still vibrates.
    if (group && group->IsMuted()) return;
  }
  CallCheckManager("Vibrate", {});
}

void AndroidBridgeComponent::CancelVibrate() {
  CallCheckManager("CancelVibrate", {});
}

void AndroidBridgeComponent::CopyTextToClipboard(const std::string& text) {
  CallCheckManager("CopyTextToClipboard", {text});
}

std::string AndroidBridgeComponent::GetTextFormClipboard() {
  return platform::JavaBridge::AsText(CallCheckManager("GetTextFromClipboard", {}));
}

void AndroidBridgeComponent::ShareText(const std::string& content, const std::string& title) {
  // This goes to another Java class than the helper's, so the activity is passed by hand. The
  // arguments are matched by position: content is the fourth and title the fifth.
  platform::Platform::Java().CallStatic(
      kShareUtil, "shareUrl", {Activity(), std::string(), std::string(), content, title, std::string()});
}

// Any standard exception on the way becomes an empty string, which ReportGoogleId takes as no id
// to send. The activity is fetched once and kept, while the other calls ask for it each time.
std::string AndroidBridgeComponent::GetAndroidAdvertiserId() {
  try {
    if (!s_CurrentActivity) s_CurrentActivity = Activity();
    return platform::Platform::AdvertisingId().GetAdvertisingIdInfo(*s_CurrentActivity).GetId();
  } catch (const std::exception& error) {
    core::Log::Error("GetAndroidAdvertiserId Error");
    core::Log::Debug("The advertising id could not be read: {0}", error.what());
    return {};
  }
}

// Completes without waiting for the request, which runs on under Life.
engine::Task<> AndroidBridgeComponent::ReportGoogleId() {
  const std::string id = GetAndroidAdvertiserId();
  if (!id.empty()) RequestGoogleIdReport(id);
  co_return;
}

void AndroidBridgeComponent::RequestGoogleIdReport(const std::string& id) {
  // std::any gives a value back only as its exact stored type, so the path is wrapped as
  // std::string and the id as an optional string. The order is path, id, user id.
  std::vector<std::any> args{std::string(kGoogleIdReportPath), std::optional<std::string>(id),
                             data::DataUserInfoManager::CurrentUserId()};
  // The coroutine takes its data as parameters, which are kept in its frame. Captures would belong
  // to the temporary lambda and be gone once the coroutine resumed after a suspension.
  Life().Run([](std::vector<std::any> request, AndroidBridgeComponent* self) -> engine::Task<> {
    co_await net::WebRequestExtension::Request<GoogleIdReportRequest>(std::move(request), self);
  }(std::move(args), this));
}

void AndroidBridgeComponent::LogReviewError(const std::string& error) {
  core::Log::Error("OpenAndroidReview Error: {0}", error);
}

void AndroidBridgeComponent::AwakeGoogleReview(ReviewCallback callback) {
  const data::UserInfos* player = data::DataUserInfoManager::FindUser();
  // A true IsReviewed lets the review start, and only a completed launch sets it to false. After
  // an error in either step it stays true, so a later call can try again, and the callback is not
  // called.
  if (!player || !player->IsReviewed) return;
  _reviewCompleteCallback = std::move(callback);
  platform::ReviewService& review = platform::Platform::Review();
  review.RequestReviewFlow(Life().Bind([this, &review](const platform::ReviewResult& requested) {
    if (!requested.error.empty()) {
      LogReviewError(requested.error);
      return;
    }
    review.LaunchReviewFlow(requested.info, Life().Bind([this](const platform::ReviewResult& launched) {
      if (!launched.error.empty()) {
        LogReviewError(launched.error);
        return;
      }
      // The player is looked up again, because the pointer from the start of the flow may no
      // longer hold by now.
      if (data::UserInfos* reviewer = data::DataUserInfoManager::FindUser()) reviewer->IsReviewed = false;
      // Taken out of the member before the call, so that the callback can start another review
      // without its new callback being cleared.
      if (ReviewCallback done = std::exchange(_reviewCompleteCallback, nullptr)) done();
    }));
  }));
}

}  // namespace services
