/*
 * Runs a component's steps and queues it in its world for starting, updating and removal.
 * RefreshLive weighs the flags against m_Live and runs OnEnable or OnDisable when the outcome
 * changes; RunStep logs what a step throws.
 */
#include "engine/scene/Component.h"

#include "core/TypeName.h"
#include "engine/scene/World.h"
#include "engine/task/Task.h"

namespace engine {

Transform& Component::GetTransform() const {
  return m_Object->GetTransform();
}

void Component::SetActive(bool active) const {
  m_Object->SetActive(active);
}

void Component::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  RefreshLive();
}

void Component::RemoveFromObject() {
  if (std::exchange(m_Removed, true)) return;
  RefreshLive();
  m_Object->GetWorld().m_DoomedComponents.emplace_back(this);
}

void Component::StartRoutine(Task<void> routine) {
  m_Routines.Run(std::move(routine));
}

void Component::EnableUpdates() {
  if (std::exchange(m_WantsUpdates, true)) return;
  // In the constructor m_Object is still null, so the wish is just noted for Create; by OnCreate,
  // Create has made its own check and the queuing happens here.
  if (m_Created) m_Object->GetWorld().m_Updating.emplace_back(this);
}

void Component::RunStep(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (...) {
    LogCurrentException(core::TypeName(typeid(*this)) + " on '" + m_Object->Path() + "'");
  }
}

void Component::Create() {
  m_Created = true;
  if (m_WantsUpdates) m_Object->GetWorld().m_Updating.emplace_back(this);
  RunStep(&Component::OnCreate);
}

void Component::RefreshLive() {
  const bool live = m_Created && m_Enabled && !m_Removed && !m_TornDown && m_Object->IsActiveInHierarchy();
  // m_Live is stored before the step runs, so a step that calls SetEnabled compares against the
  // new state.
  if (std::exchange(m_Live, live) == live) return;
  if (live && !m_Started) m_Object->GetWorld().m_Starting.emplace_back(this);
  RunStep(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::TearDown() {
  if (std::exchange(m_TornDown, true)) return;
  // m_TornDown is already set, so a live component gets OnDisable before OnDestroy.
  RefreshLive();
  if (m_Created) RunStep(&Component::OnDestroy);
  m_Routines.End();
  m_Life.End();
}

}  // namespace engine
