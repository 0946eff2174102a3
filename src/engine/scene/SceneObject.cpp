/*
 * Keeps the scene tree, where an object is owned by its parent's child list or by the world's list
 * of roots, and passes changes of activity, hierarchy and rectangle on to components. Destroy
 * merely hides and queues an object; the world tears it down and frees it later. Steps may call
 * back into these methods, so the loops that run them go by index or over a snapshot.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/TypeName.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Steps may rearrange the children while these are walked; none is freed before the frame ends.
std::vector<SceneObject*> Snapshot(const std::vector<std::unique_ptr<SceneObject>>& objects) {
  std::vector<SceneObject*> snapshot;
  snapshot.reserve(objects.size());
  for (const auto& object : objects) snapshot.push_back(object.get());
  return snapshot;
}

}  // namespace

SceneObject::SceneObject(World& world, std::string name) : m_World(world), m_Name(std::move(name)) {}

SceneObject::~SceneObject() {
  // Handles to the object and its components go empty before any member is destroyed, so a
  // component's destructor cannot reach a half-destroyed sibling through one.
  Expire();
  for (const auto& component : m_Components) component->Expire();
}

std::string SceneObject::Path() const {
  return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(m_ActiveSelf, active) == active) return;
  RefreshActive();
  NotifyParent();
}

void SceneObject::Destroy() {
  // Besides stopping a second queuing, m_Doomed keeps a later SetActive(true) from showing the
  // object again, since SettleActive tests it.
  if (std::exchange(m_Doomed, true)) return;
  m_World.m_DoomedObjects.emplace_back(this);
  SetActive(false);
}

bool SceneObject::IsDoomed() const {
  return m_Doomed || (m_Parent && m_Parent->IsDoomed());
}

void SceneObject::KeepAcrossScenes() {
  // World::DestroyRoots looks at the flag on roots alone, so the object has to become one.
  SetParent(nullptr, Keep::World);
  m_KeptAcrossScenes = true;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == m_Parent) return;
  // Such a parent would form a cycle that owns itself and hangs from no root.
  if (parent && parent->IsInside(*this)) throw std::logic_error(Path() + " cannot be its own ancestor.");

  // The world pose depends on the old parent, so it is read before the move.
  const Vec2 position = m_Transform.WorldPosition();
  const float rotation = m_Transform.WorldRotation();
  const Vec2 size = m_Transform.Size();

  // Detach must come before m_Parent changes, because Siblings picks the list by m_Parent.
  std::unique_ptr<SceneObject> self = Detach();
  SceneObject* oldParent = std::exchange(m_Parent, parent);
  Siblings().push_back(std::move(self));
  m_Transform.RefreshRect();
  if (keep == Keep::World) {
    // Scale is not carried over: the local scale stays, so under a parent of another scale the
    // object's extent in the world differs.
    m_Transform.SetSize(size);
    m_Transform.SetWorldPosition(position);
    m_Transform.SetWorldRotation(rotation);
  }

  RefreshActive();
  if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
  NotifyParent();
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsInside(ancestor));
}

std::size_t SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  const auto isSelf = [this](const auto& sibling) { return sibling.get() == this; };
  return std::find_if(siblings.begin(), siblings.end(), isSelf) - siblings.begin();
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  std::unique_ptr<SceneObject> self = Detach();
  auto& siblings = Siblings();
  // The index counts the siblings without this object: in A, B, C, moving A to 1 gives B, A, C,
  // and moving it to 9 is cut to 2 and gives B, C, A.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
  NotifyParent();
}

SceneObject& SceneObject::CreateChild(std::string name) {
  return m_World.Create(std::move(name), this);
}

SceneObject* SceneObject::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  // Without a slash the whole path is the step. "a/../b" goes to child a, back here, then to b.
  const std::string_view step = path.substr(0, slash);

  SceneObject* next = nullptr;
  if (step == ".") {
    next = this;
  } else if (step == "..") {
    next = m_Parent;
  } else {
    // The first child of that name is taken, with no return to a later namesake if the rest of the
    // path fails. Doomed children are passed over, so a replacement of the same name is found at
    // once.
    const auto isStep = [step](const auto& child) { return child->m_Name == step && !child->m_Doomed; };
    const auto found = std::find_if(m_Children.begin(), m_Children.end(), isStep);
    if (found != m_Children.end()) next = found->get();
  }
  return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

SceneObject& SceneObject::At(std::string_view path) {
  SceneObject* object = Find(path);
  if (!object) throw std::runtime_error(fmt::format("'{0}' has no child '{1}'.", Path(), path));
  return *object;
}

SceneObject* SceneObject::FindById(std::string_view id) {
  if (m_Id == id && !id.empty()) return this;
  for (const auto& child : m_Children) {
    if (SceneObject* found = child->FindById(id)) return found;
  }
  return nullptr;
}

Component& SceneObject::Add(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  // OnCreate runs before OnEnable, as RefreshLive needs m_Created. On a hidden object OnEnable
  // waits until it is shown.
  added.Create();
  added.RefreshLive();
  return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("'{0}' has no {1}.", Path(), core::TypeName(type)));
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  return m_Parent ? m_Parent->m_Children : m_World.m_Roots;
}

// Takes the object out of its list but leaves m_Parent as it is. The result is the sole owner, so
// dropping it frees the object and its children.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = Siblings();
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  return self;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->m_Object = this;
  return *m_Components.emplace_back(std::move(component));
}

void SceneObject::RefreshActive() {
  // Every flag is settled before the first step runs, so that no step sees a half-shown tree.
  std::vector<SceneObject*> changed;
  SettleActive(changed);
  for (SceneObject* object : changed) {
    for (std::size_t i = 0; i < object->m_Components.size(); ++i) {
      Component& component = *object->m_Components[i];
      // Hiding the object ends its routines before OnDisable runs; disabling a component by
      // SetEnabled leaves them running.
      if (!object->m_ActiveInHierarchy) component.StopAllRoutines();
      component.RefreshLive();
    }
  }
}

void SceneObject::SettleActive(std::vector<SceneObject*>& changed) {
  const bool active = m_ActiveSelf && !m_Doomed && (!m_Parent || m_Parent->m_ActiveInHierarchy);
  // Where an object's flag stays the same, nothing below it can change either, so the walk stops.
  // SetActive(true) under a hidden parent thus runs no step until the parent is shown.
  if (std::exchange(m_ActiveInHierarchy, active) == active) return;
  changed.push_back(this);
  for (const auto& child : m_Children) child->SettleActive(changed);
}

void SceneObject::Notify(void (Component::*step)()) {
  for (std::size_t i = 0; i < m_Components.size(); ++i) {
    Component& component = *m_Components[i];
    // A component can be attached before Create has run, and it gets no notice until then, nor any
    // after its teardown.
    if (component.m_Created && !component.m_TornDown) component.RunStep(step);
  }
}

void SceneObject::NotifyRectChanged() {
  Notify(&Component::OnRectChanged);
  if (m_Parent) m_Parent->Notify(&Component::OnChildResized);
}

void SceneObject::NotifyParent() {
  if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::TearDown() {
  for (std::size_t i = 0; i < m_Components.size(); ++i) m_Components[i]->TearDown();
  for (SceneObject* child : Snapshot(m_Children)) child->TearDown();
}

}  // namespace engine
