// A named node of the scene. It owns its components and its children; everyone else holds a Handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class World;
struct LayoutOrigin;

/// Where an object stays when it changes its parent.
enum class Keep { Local, World };

class SceneObject final : public Trackable {
 public:
  /// Use World::Create or CreateChild.
  SceneObject(World& world, std::string name);
  ~SceneObject();

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  /// The `id` that its layout gave the object, such as "varPlay_btn"; may be empty.
  const std::string& Id() const { return m_Id; }
  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  int Layer() const { return m_Layer; }
  void SetLayer(int layer) { m_Layer = layer; }
  /// The names from the root down, joined by "/".
  std::string Path() const;

  Transform& GetTransform() { return m_Transform; }
  const Transform& GetTransform() const { return m_Transform; }

  bool IsActiveSelf() const { return m_ActiveSelf; }
  bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  /// Hides the object now and destroys it, with its children, at the end of the frame.
  void Destroy();
  /// Destroy() was called on it or on an ancestor.
  bool IsDoomed() const;
  /// Makes the object a root that survives World::LoadScene.
  void KeepAcrossScenes();

  // The hierarchy.

  SceneObject* Parent() const { return m_Parent; }
  /// Becomes the last child of `parent`, or a root.
  void SetParent(SceneObject* parent, Keep keep = Keep::Local);
  /// True for the object itself too.
  bool IsInside(const SceneObject& ancestor) const;
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_Children; }
  std::size_t SiblingIndex() const;
  /// An index past the end makes it the last child, which draws on top.
  void SetSiblingIndex(std::size_t index);
  SceneObject& CreateChild(std::string name);

  /// A fresh copy of the object as its layout describes it (not as it is now), as the last child of `parent`.
  SceneObject& Clone(SceneObject* parent) const;

  /// Follows child names joined by "/" (".." is the parent), hidden ones too. Null when there is none.
  SceneObject* Find(std::string_view path);
  /// As Find, but a missing object is an error that names the path.
  SceneObject& At(std::string_view path);
  /// The first object with that id, here or below.
  SceneObject* FindById(std::string_view id);

  // Components.

  const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component& Add(std::unique_ptr<Component> component);

  /// The first component of that class or interface, or null.
  template <class T>
  T* TryGet() const {
    for (const auto& component : m_Components) {
      if (component->m_Removed) continue;
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  /// A missing component is an error that names the object.
  template <class T>
  T& Get() const {
    T* component = TryGet<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }

  /// The component on the child at `path`.
  template <class T>
  T& Get(std::string_view path) {
    return At(path).Get<T>();
  }

  template <class T>
  T& GetOrAdd() {
    T* component = TryGet<T>();
    return component ? *component : Add<T>();
  }

  /// The nearest one on this object or above it, or null.
  template <class T>
  T* FindInParents() const {
    T* component = TryGet<T>();
    return component || !m_Parent ? component : m_Parent->FindInParents<T>();
  }

  /// The first one on this object or below it, hidden objects included, or null.
  template <class T>
  T* FindInChildren() const {
    if (T* component = TryGet<T>()) return component;
    for (const auto& child : m_Children) {
      if (T* component = child->template FindInChildren<T>()) return component;
    }
    return nullptr;
  }

  /// Appends those of this object and of all below it, hidden objects included, parents first.
  template <class T>
  void CollectInChildren(std::vector<T*>& found) const {
    if (T* component = TryGet<T>()) found.push_back(component);
    for (const auto& child : m_Children) child->CollectInChildren(found);
  }

  template <class T>
  std::vector<T*> AllInChildren() const {
    std::vector<T*> found;
    CollectInChildren(found);
    return found;
  }

  World& GetWorld() const { return m_World; }

 private:
  friend class Component;
  friend class Instantiation;
  friend class Transform;
  friend class World;

  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  void RefreshActive();
  void SettleActive(std::vector<SceneObject*>& changed);
  void Notify(void (Component::*step)());
  void NotifyRectChanged();
  void NotifyParent();
  void TearDown();

  World& m_World;
  std::string m_Name;
  std::string m_Id;
  std::string m_Tag;
  int m_Layer = 0;
  Transform m_Transform{*this};
  SceneObject* m_Parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
  std::shared_ptr<const LayoutOrigin> m_Origin;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  bool m_Doomed = false;
  bool m_KeptAcrossScenes = false;
};

}  // namespace engine
