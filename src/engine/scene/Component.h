// A piece of behaviour or appearance on a scene object, which owns it.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"

namespace engine {

class Properties;
class SceneObject;
class Transform;

/// The steps, in order: Load (from a layout only), OnCreate, OnEnable, OnStart, OnUpdate and
/// OnLateUpdate each frame, OnDisable, OnDestroy. An error in a step is logged and ends that step.
class Component : public Trackable {
 public:
  virtual ~Component() = default;

  SceneObject& Object() const { return *m_Object; }
  Transform& GetTransform() const;

  /// Shows or hides the whole object.
  void SetActive(bool active) const;

  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return m_Live; }

  /// Disables the component now and removes it at the end of the frame.
  void RemoveFromObject();

  /// Ends when the component is destroyed.
  Lifetime& Life() { return m_Life; }

  /// Routines are tasks that also end when the object is hidden, or by StopAllRoutines().
  void StartRoutine(Task<void> routine);
  void StopAllRoutines() { m_Routines.End(); }

 protected:
  /// Reads the layout's attributes. Every object and component of the layout exists by now, but the
  /// others may not be loaded yet: take handles here and use them from OnCreate on.
  virtual void Load(Properties& /*properties*/) {}
  /// Runs once, also on a hidden object; children come before their parents.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Runs once, in the first frame that the component begins enabled, before any update of that frame.
  virtual void OnStart() {}
  /// Called only after EnableUpdates(), so that the many components without them cost nothing.
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// The object's rectangle changed its size or pivot.
  virtual void OnRectChanged() {}
  /// A child was added, removed, moved, shown or hidden.
  virtual void OnChildrenChanged() {}
  /// A child's rectangle changed its size or pivot.
  virtual void OnChildResized() {}

  /// Asks for OnUpdate and OnLateUpdate; call it from the constructor or OnCreate. Components update in
  /// the order in which they were created.
  void EnableUpdates();

 private:
  friend class Instantiation;
  friend class SceneObject;
  friend class World;

  void RunStep(void (Component::*step)());
  void Create();
  void RefreshLive();
  void TearDown();

  SceneObject* m_Object = nullptr;
  Lifetime m_Life;
  Lifetime m_Routines;
  bool m_Enabled = true;
  bool m_Created = false;
  bool m_Live = false;
  bool m_Started = false;
  bool m_WantsUpdates = false;
  bool m_Removed = false;
  bool m_TornDown = false;
};

}  // namespace engine
