// Steps the framework once a frame, and holds the game's speed and pause.
#pragma once

#include <string>

#include "framework/FrameworkComponent.h"

namespace framework {

class BaseComponent final : public FrameworkComponent {
 public:
  float GameSpeed() const { return m_GameSpeed; }
  void SetGameSpeed(float speed);
  void ResetNormalGameSpeed() { SetGameSpeed(1); }

  bool IsGamePaused() const { return m_GameSpeed <= 0; }
  void PauseGame();
  /// Goes back to the speed before the pause.
  void ResumeGame();

  /// The scene that a restart loads.
  const std::string& LauncherScene() const { return m_LauncherScene; }

 private:
  void Load(engine::Properties& properties) override;
  void OnCreate() override;
  void OnUpdate() override;

  std::string m_LauncherScene = "Assets/Game/Scenes/Launcher.scene";
  float m_GameSpeed = 1;
  float m_SpeedBeforePause = 1;
};

}  // namespace framework
