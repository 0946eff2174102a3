// Base of what the player operates: it can be locked, and shows when it is pressed or locked.
#pragma once

#include <optional>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace engine {

class Control : public Component, public PressHandler {
 public:
  /// A locked control still takes the pointer, so nothing behind it is reached.
  bool IsInteractable() const { return m_Interactable; }
  void SetInteractable(bool interactable);

  /// How far the control shrinks under the finger; 1 for not at all.
  void SetPressScale(float scale) { m_PressScale = scale; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  enum class LockedLook { None, Dim };

  Control(float pressScale, LockedLook look) : m_PressScale(pressScale), m_LockedLook(look) {}

  /// Whether this event should operate the control.
  bool Accepts(const PointerEvent& event) const;

  void Load(Properties& properties) override;
  void OnCreate() override;
  void OnDisable() override;

 private:
  void Rise();
  void ShowLock();

  bool m_Interactable = true;
  float m_PressScale;
  LockedLook m_LockedLook;
  std::optional<Vec2> m_RestScale;  ///< Set while sunk.
};

}  // namespace engine
