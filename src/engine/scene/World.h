// Every scene object: the roots, their frame steps, deferred destruction and the change of scene.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/task/Signal.h"

namespace engine {

class World {
 public:
  World() = default;
  ~World() { Clear(); }

  /// The number of a layer ("Default", "UI", "Targetable Object"), or -1.
  static int LayerByName(std::string_view name);

  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return m_Roots; }

  /// The first active object with that tag or name, or null.
  SceneObject* FindWithTag(std::string_view tag) const;
  SceneObject* FindByName(std::string_view name) const;

  /// Every component of that class on an active object, in scene order.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> found;
    for (const auto& root : m_Roots) root->CollectInChildren(found);
    std::erase_if(found, [](const T* component) { return !component->Object().IsActiveInHierarchy(); });
    return found;
  }

  template <class T>
  T* FindFirst() const {
    const std::vector<T*> found = FindAll<T>();
    return found.empty() ? nullptr : found.front();
  }

  /// At the end of the frame: destroys every root that is not kept across scenes, then builds the scene
  /// file. To add a scene beside the others, instantiate it like any template.
  void LoadScene(std::string assetPath) { m_NextScene = std::move(assetPath); }

  /// Destroys everything now. Not from inside a frame.
  void Clear();

  /// The screen in world space: its centre is the origin.
  const Rect& ScreenRect() const { return m_ScreenRect; }
  void SetScreenSize(Vec2 size);

  /// After the late updates and the destruction: the last moment before the frame is drawn.
  Subscription OnFrameEnd(std::function<void()> handler) { return m_FrameEnd.Connect(std::move(handler)); }

  // The engine's frame. With `only`, just that object and its children are stepped.
  void Start(const SceneObject* only = nullptr);
  void Update(const SceneObject* only = nullptr);
  void LateUpdate(const SceneObject* only = nullptr);
  void EndFrame();

 private:
  friend class Component;
  friend class SceneObject;

  void StepUpdating(void (Component::*step)(), const SceneObject* only);
  void DestroyRoots(bool keptToo);
  void DestroyDoomed();
  void ChangeScene(const std::string& assetPath);

  std::vector<std::unique_ptr<SceneObject>> m_Roots;
  std::vector<Handle<Component>> m_Starting;
  std::vector<Handle<Component>> m_Updating;
  std::vector<Handle<Component>> m_DoomedComponents;
  std::vector<Handle<SceneObject>> m_DoomedObjects;
  std::optional<std::string> m_NextScene;
  Rect m_ScreenRect;
  Signal<> m_FrameEnd;
};

}  // namespace engine
