/*
 * Moves a stored progress counter by configured increments and shows an interstitial when a check
 * finds it full. Each change goes through Apply, which looks the node up in the table, clamps the
 * result and saves it; OnCreate reads it back. Until ParseNodeConfig has filled the table, no node
 * moves the counter. A finished show applies the increment of its own node before the caller is
 * called back.
 */
#include "services/InterstitialAdsManager.h"

#include "app/Constant.h"
#include "app/utility/MainThreadDispatcher.h"
#include "core/Log.h"
#include "framework/Framework.h"
#include "framework/setting/SettingComponent.h"
#include "services/AdMediationComponent.h"
#include "services/ReportComponent.h"
#include "services/ReportEventType.h"

namespace services {
namespace {

framework::SettingComponent& Settings() {
  return framework::Framework::Get<framework::SettingComponent>();
}

}  // namespace

void InterstitialAdsManager::OnCreate() {
  SceneSingleton::OnCreate();
  const std::string& key = app::Constant::InterstitialAdsProgress();
  m_CurrentProgress = Settings().Has(key) ? Settings().GetInt(key) : 0;
}

void InterstitialAdsManager::ParseNodeConfig(std::string_view text) {
  InterstitialAdsPacing::Parse(text, m_Table);
}

int InterstitialAdsManager::Apply(InterstitialAdsNodeType type) {
  const auto found = m_Table.find(static_cast<int>(type));
  // With the counter at 90 and an increment of 30, the counter becomes 100 but 30 is returned, so
  // the log shows the configured value, not the real change.
  const int increment = found == m_Table.end() ? 0 : found->second;
  m_CurrentProgress = InterstitialAdsPacing::Step(m_CurrentProgress, increment);
  Settings().SetInt(app::Constant::InterstitialAdsProgress(), m_CurrentProgress);
  Settings().Save();
  return increment;
}

void InterstitialAdsManager::AddProgress(InterstitialAdsNodeType type) {
  const int increment = Apply(type);
  core::Log::Warning("AddProgress type : {0} , value : {1} , CurrentProgress : {2}", NameOf(type), increment,
                     m_CurrentProgress);
}

// The sign in the table decides the direction, not the method: an increment of 10 would raise the
// counter here too.
void InterstitialAdsManager::ReduceProgress(InterstitialAdsNodeType type) {
  Apply(type);
  core::Log::Warning("ReduceProgress: CurrentProgress : {0}", m_CurrentProgress);
}

// Does not set zero by itself. From 100, an increment of -100 leaves 0, while -40 leaves 60.
void InterstitialAdsManager::ClearProgress(InterstitialAdsNodeType type) {
  Apply(type);
  core::Log::Warning("ClearProgress: CurrentProgress : {0}", m_CurrentProgress);
}

void InterstitialAdsManager::CheckAndShowInterstitialAds(Callback callback) {
  if (m_CurrentProgress < InterstitialAdsPacing::kFullProgress) {
    if (callback) callback();
    return;
  }
  // The life token is taken now, so that the queued step can tell whether this run still exists.
  AdMediationComponent::Instance().ShowInterstitialAds(
      [this, token = Life().Token(), callback = std::move(callback)](
          bool success, const std::optional<platform::AdInfo>& info) mutable {
        if (!success) {
          if (callback) callback();
          return;
        }
        // `info` is captured by copy, because the reference need not outlive this call.
        app::MainThreadDispatcher::Instance().Enqueue([this, token, callback = std::move(callback), info] {
          // A soft restart in between ends the run that asked.
          if (!token.IsAlive()) return;
          // Comes before the callback, so a check made from inside it already sees the new
          // counter.
          ClearProgress(InterstitialAdsNodeType::ShowInterstitialAds);
          if (info) ReportComponent::Find().CreateADSReport(ReportEventType::IntersistitalAds, *info);
          core::Log::Warning("ReportEventType.IntersistitalAds:{0}",
                             NameOf(ReportEventType::IntersistitalAds));
          if (callback) callback();
        });
      });
}

}  // namespace services
