// The balloons of the home screen: now and then, while rewarded ads are ready and balloons are left today,
// one enters from above the top edge. The one balloon lives in an object pool and is taken out each time.
#pragma once

#include <memory>
#include <optional>

#include "app/SceneSingleton.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/scene/Handle.h"

namespace activities {

class BalloonActivity;
class BalloonObject;

class BalloonManager final : public app::SceneSingleton<BalloonManager> {
 public:
  static constexpr const char* kAssetName = "Balloon";
  static constexpr const char* kPoolName = "Balloon";
  static constexpr int m_InstancePoolCapacity = 5;
  static constexpr int kIntervalSpread = 4;
  static inline const engine::Vec2 kBalloonSize{86, 117};

  /// The child of the home screen that the balloon flies in: over its buttons, under its guide's veil.
  static constexpr const char* kLayerName = "BalloonLayer";

  /// Starts the loop over that screen, in its balloon layer when it has one, loading the balloon first if
  /// need be.
  void ShowBalloon(engine::SceneObject& screen);
  void StopRountine();
  /// Returns the balloon that is out to the pool.
  void UnSpawn();

  bool IsRunning() const { return m_balloonRountineIsRunning; }
  BalloonActivity* Current() const { return m_balloonActivity.Get(); }
  /// Where coins taken from a balloon would fly: the top bar of the screen, found the first time it is
  /// asked for. Zero while there is no top bar.
  engine::Vec2 FlyTargetPosition();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  enum class Step { WaitAd, WaitFree, WaitFigures, WaitInterval, AfterSpawn };

  void StartRoutine();
  void StepLoop();
  void Spawn();

  bool m_balloonRountineIsRunning = false;
  std::shared_ptr<const engine::ObjectTemplate> m_balloonPre;
  bool m_isLoadingPre = false;
  engine::Handle<engine::SceneObject> m_parentTrans;
  engine::Handle<BalloonObject> m_balloonObject;
  engine::Handle<BalloonActivity> m_balloonActivity;
  Step m_Step = Step::WaitAd;
  double m_WaitUntil = 0;
  std::optional<engine::Vec2> m_FlyTargetPosition;
};

}  // namespace activities
