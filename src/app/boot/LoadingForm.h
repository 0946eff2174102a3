// The boot loading view: the progress bar with its glow, the status line under it, a second status line,
// a tip and the version label. It is shown from the first moment of start-up until the home screen opens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/Task.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace app::boot {

class LoadingForm final : public engine::Component {
 public:
  /// Progress per second of game time with which a simulated fill grows.
  static constexpr float kBaseSpeed = 1.0f;

  /// Sets the bar (0 to 1) and the status line, and puts the update note on the second line.
  void SetProgress(float progress, const std::string& text);

  /// Fills the bar towards `target` at base_speed, and then runs `onComplete` once. A fill that is at or
  /// beyond its target already completes at once, setting the bar back to the target. It replaces the fill
  /// under way, if any.
  void SimulateProgress(float target, std::function<void()> onComplete = {});
  /// Stops the fill under way where it stands.
  void StopSimulateProgress();
  bool IsSimulating() const;

  float Progress() const;
  void SetDescription(const std::string& text);
  void SetExtraDescription(const std::string& text);

  float base_speed = kBaseSpeed;

  /// The island keeps moving while the player waits: what bobs, what drifts and what breathes.
  static constexpr float kBobHeight = 14;
  static constexpr float kBobSeconds = 1.6f;
  static constexpr float kDriftWidth = 40;
  static constexpr float kDriftSeconds = 7;
  static constexpr float kBreathScale = 1.03f;
  static constexpr float kBreathSeconds = 1.8f;

 protected:
  void Load(engine::Properties& properties) override;
  void OnStart() override;
  void OnDisable() override;

 private:
  engine::Task<> Simulate(float target, std::function<void()> onComplete);
  void ShowFill(float amount);
  void StartIdleMotion();
  std::string Localize(const std::string& key) const;

  engine::Handle<engine::Text> m_DescriptionText;
  engine::Handle<engine::Image> m_ProgressSlider;
  engine::Handle<engine::SceneObject> m_ProgressSliderEFF;
  engine::Handle<engine::Text> m_DescriptionExtraText;
  engine::Handle<engine::Text> m_GameVersionText;
  engine::Handle<engine::Text> m_googleText;
  std::vector<engine::Handle<engine::SceneObject>> m_Bobbing;
  std::vector<engine::Handle<engine::SceneObject>> m_Drifting;
  std::vector<engine::Handle<engine::SceneObject>> m_Breathing;

  /// Owns the fill under way, which ends with it.
  engine::Lifetime simulateRoutine;
  bool m_Simulating = false;
  bool callbackExecuted = false;
};

}  // namespace app::boot
