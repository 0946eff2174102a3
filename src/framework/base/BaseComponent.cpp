#include "framework/base/BaseComponent.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/layout/Properties.h"
#include "framework/Framework.h"

namespace framework {

void BaseComponent::SetGameSpeed(float speed) {
  m_GameSpeed = std::max(speed, 0.f);
  engine::Engine::Current().SetTimeScale(m_GameSpeed);
}

void BaseComponent::PauseGame() {
  if (IsGamePaused()) return;
  m_SpeedBeforePause = m_GameSpeed;
  SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
  if (!IsGamePaused()) return;
  SetGameSpeed(m_SpeedBeforePause);
}

void BaseComponent::Load(engine::Properties& properties) {
  properties.Read("launcher", m_LauncherScene);
}

void BaseComponent::OnCreate() {
  // A run starts at normal speed, also after a restart that came while the game was paused.
  SetGameSpeed(m_GameSpeed);
  EnableUpdates();
}

void BaseComponent::OnUpdate() {
  // Only the registered one steps, so that a stray second base does not step everything twice.
  if (IsShutDown() || Framework::Find<BaseComponent>() != this) return;
  const engine::FrameTime& time = engine::Time();
  Framework::Step(time.delta, time.realDelta);
}

}  // namespace framework
