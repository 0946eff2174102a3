/*
 * Runs the balloon loop as a small state machine, stepped once a frame. ShowBalloon picks the
 * parent, loads the template on first use and starts the loop; the steps then wait for an ad, a
 * free slot, a reward and a random delay before Spawn takes the balloon from the pool and launches
 * it. OnUpdate moves it, apart from the loop. UnSpawn empties the handle that the free-slot step
 * looks at, which lets the next round go on.
 */
#include "activities/balloon/BalloonManager.h"

#include <string>

#include "activities/balloon/BalloonActivity.h"
#include "activities/balloon/BalloonObject.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/AssetUtility.h"
#include "data/DataActivityInfoManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/FormLogic.h"
#include "framework/ui/UIComponent.h"
#include "services/AdMediationComponent.h"
#include "ui/UGuiForm.h"
#include "ui/UIExtension.h"

namespace activities {
namespace {

constexpr int kAssetPriority = 50;

framework::ObjectPool<BalloonObject>& Pool() {
  return framework::Framework::Get<framework::ObjectPoolComponent>().GetOrCreatePool<BalloonObject>(
      BalloonManager::kPoolName, BalloonManager::m_InstancePoolCapacity);
}

}  // namespace

void BalloonManager::OnCreate() {
  SceneSingleton::OnCreate();
  EnableUpdates();
  // Its ads start loading now, so that one is ready when the player asks.
  services::AdMediationComponent::Instance();
  Pool();
}

void BalloonManager::OnDestroy() {
  if (auto* pools = framework::Framework::Find<framework::ObjectPoolComponent>())
    pools->DestroyPool(kPoolName);
}

void BalloonManager::ShowBalloon(engine::SceneObject& screen) {
  engine::SceneObject* layer = screen.Find(kLayerName);
  // Set before the early returns, so a call during loading or with the loop running still moves
  // later balloons to the new screen.
  m_parentTrans = layer ? *layer : screen;
  if (m_balloonPre) {
    StartRoutine();
    return;
  }
  if (m_isLoadingPre) return;
  m_isLoadingPre = true;
  const std::string assetName = data::AssetUtility::GetUIItemAsset(kAssetName);
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<engine::ObjectTemplate>(
      Life(), assetName, kAssetPriority,
      [this](std::shared_ptr<const engine::ObjectTemplate> asset) {
        m_balloonPre = std::move(asset);
        engine::SceneObject& instance = m_balloonPre->Instantiate(&Object());
        Pool().Register(std::make_unique<BalloonObject>(instance), false);
        m_isLoadingPre = false;
        // Hidden until Spawn activates it.
        instance.SetActive(false);
        StartRoutine();
      },
      // The load mark stays: no balloon comes for the rest of the run.
      [assetName](const std::string& message) {
        core::Log::Error("Load " + assetName + " asset failure. Error message: " + message + ".");
      });
}

// Does nothing while the loop runs, so repeated ShowBalloon calls do not restart a wait in
// progress.
void BalloonManager::StartRoutine() {
  if (m_balloonRountineIsRunning) return;
  m_balloonRountineIsRunning = true;
  m_Step = Step::WaitAd;
}

// Ends the loop but not the flight: a balloon already out keeps drifting. The next start begins
// again at WaitAd, dropping any delay left over.
void BalloonManager::StopRountine() {
  m_balloonRountineIsRunning = false;
}

// Does nothing when no balloon is out, so the ad, reply and drift paths can call it without asking
// first.
void BalloonManager::UnSpawn() {
  BalloonObject* object = m_balloonObject.Get();
  if (!object) return;
  if (engine::SceneObject* target = object->Target()) {
    target->SetActive(false);
    // Back under the manager's own object, so the instance no longer hangs on the home screen
    // between flights.
    target->SetParent(&Object());
  }
  // While the framework shuts down, its pools may have gone already, and the balloon's instance with them.
  if (framework::Framework::Find<framework::ObjectPoolComponent>()) Pool().Unspawn(*object);
  m_balloonObject = {};
  m_balloonActivity = {};
}

void BalloonManager::OnUpdate() {
  // Drift also answers false for a balloon that stands still, so the IsMoveing test is what keeps
  // a tapped one out while its ad and claim are pending.
  if (BalloonActivity* balloon = m_balloonActivity.Get(); balloon && balloon->IsMoveing()) {
    if (!balloon->Drift(engine::Time().delta)) {
      // Lost at the bottom: it counts towards the interstitials unless a level or a mini-game is up.
      UnSpawn();
    }
  }
  if (m_balloonRountineIsRunning) StepLoop();
}

// A return without a new step means the same question is asked next frame. The first three steps
// fall through, so all can pass in a single frame.
void BalloonManager::StepLoop() {
  const data::BalloonInfo& info = *data::DataActivityInfoManager::Instance().m_BalloonInfo;
  const double now = engine::Time().realNow;
  switch (m_Step) {
    case Step::WaitAd:
      if (!services::AdMediationComponent::Instance().SubRewardADReady()) return;
      m_Step = Step::WaitFree;
      [[fallthrough]];
    case Step::WaitFree:
      if (m_balloonObject) return;
      m_Step = Step::WaitFigures;
      [[fallthrough]];
    case Step::WaitFigures: {
      // With no balloons left or no reward the loop rests here until the figures change.
      if (info.BalloonLeftCount <= 0 || !(info.BalloonReward.num > core::Decimal(0))) return;
      // The delay is drawn once per round: an interval of 30 gives a wait between 30 and 34.
      const int wait = engine::Engine::Current().GetRandom().Between(
          info.BalloonIntervalTime, info.BalloonIntervalTime + kIntervalSpread);
      m_WaitUntil = now + wait;
      m_Step = Step::WaitInterval;
      return;
    }
    case Step::WaitInterval:
      if (now < m_WaitUntil) return;
      Spawn();
      m_Step = Step::AfterSpawn;
      return;
    // Reached whether or not Spawn succeeded, so a failed attempt is followed by a full new round.
    case Step::AfterSpawn: m_Step = Step::WaitAd; return;
  }
}

void BalloonManager::Spawn() {
  BalloonObject* object = Pool().Spawn();
  if (!object) return;
  engine::SceneObject* target = object->Target();
  BalloonActivity* balloon = target ? target->TryGet<BalloonActivity>() : nullptr;
  // The parent is empty once its screen has gone. The balloon then goes back to the pool and the
  // open main form, if there is one, becomes the parent for the next round.
  if (!balloon || !m_parentTrans) {
    Pool().Unspawn(*object);
    if (auto* home = ui::UIExtension::GetUIForm(framework::Framework::Get<framework::UIComponent>(),
                                                ui::UIFormId::MainForm)) {
      ShowBalloon(home->Object());
    }
    return;
  }
  // Set after the checks above, so a filled handle means a balloon is really out.
  m_balloonObject = object;
  m_balloonActivity = *balloon;
  target->SetParent(m_parentTrans.Get());
  engine::Transform& transform = target->GetTransform();
  transform.SetSize(kBalloonSize);
  transform.SetLocalPosition({0, 0});
  transform.SetLocalRotation(0);
  transform.SetLocalScale(1);
  const engine::Vec2 screen = m_parentTrans->GetTransform().Size();
  // In a parent 1080 by 1920, x falls between 86 and 994, which is -454 to 454 from the centre,
  // and y is 960 + 117 = 1077.
  const float x = engine::Engine::Current().GetRandom().Real(kBalloonSize.x, screen.x - kBalloonSize.x);
  transform.SetLocalPosition({x - screen.x / 2, screen.y / 2 + kBalloonSize.y});
  target->SetActive(true);
  // Comes after SetSize, as Launch reads the width to find the turning points.
  balloon->Launch(screen);
}

}  // namespace activities
