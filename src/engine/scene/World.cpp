/*
 * Owns the root objects and steps their components through each frame. Start has to run before
 * Update and LateUpdate, which pass over components not yet started; EndFrame then frees what was
 * destroyed, changes the scene if one is pending and emits the frame's end. The queues hold
 * handles, so entries whose component is gone read as empty. Passing `only` limits the stepping to
 * that object's subtree.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/layout/Templates.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kLayers{"Default", "UI", "Targetable Object"};

using Label = const std::string& (SceneObject::*)() const;

SceneObject* FindActive(const std::vector<std::unique_ptr<SceneObject>>& objects, Label label,
                        std::string_view wanted) {
  for (const auto& object : objects) {
    // A hidden object is skipped with its whole subtree, since nothing below it can be active.
    if (!object->IsActiveInHierarchy()) continue;
    if (((*object).*label)() == wanted) return object.get();
    if (SceneObject* found = FindActive(object->Children(), label, wanted)) return found;
  }
  return nullptr;
}

bool IsStepped(const Component& component, const SceneObject* only) {
  return !only || component.Object().IsInside(*only);
}

}  // namespace

int World::LayerByName(std::string_view name) {
  const auto* found = std::find(kLayers.begin(), kLayers.end(), name);
  return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

SceneObject& World::Create(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& object = *owned;
  object.m_Parent = parent;
  // Siblings reads m_Parent, so the parent is set first. The active flag is then copied directly,
  // as there are no components yet that need a step.
  object.Siblings().push_back(std::move(owned));
  if (parent) {
    object.m_Layer = parent->m_Layer;
    object.m_ActiveInHierarchy = parent->m_ActiveInHierarchy;
    object.NotifyParent();
  }
  return object;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  return FindActive(m_Roots, &SceneObject::Tag, tag);
}

SceneObject* World::FindByName(std::string_view name) const {
  return FindActive(m_Roots, &SceneObject::Name, name);
}

// Teardown steps may create new roots, so the destruction repeats until none is left.
void World::Clear() {
  m_NextScene.reset();
  while (!m_Roots.empty()) DestroyRoots(/*keptToo=*/true);
}

void World::SetScreenSize(Vec2 size) {
  // The screen is centred on the world's origin: 800 by 600 spans (-400, -300) to (400, 300).
  // Children follow through their root's RefreshRect if its size changes.
  m_ScreenRect = {size * -0.5f, size * 0.5f};
  for (std::size_t i = 0; i < m_Roots.size(); ++i) m_Roots[i]->GetTransform().RefreshRect();
}

void World::Start(const SceneObject* only) {
  std::vector<Handle<Component>> suspended;
  // By index: a start step may enable more components, which then start in this frame too.
  for (std::size_t i = 0; i < m_Starting.size(); ++i) {
    Component* component = m_Starting[i].Get();
    // A component disabled again is dropped here, and RefreshLive queues it anew when it next goes
    // live. One enabled twice before its start has two entries, and m_Started stops the second.
    if (!component || !component->m_Live || component->m_Started) continue;
    if (IsStepped(*component, only)) {
      component->m_Started = true;
      component->RunStep(&Component::OnStart);
    } else {
      suspended.emplace_back(component);
    }
  }
  // Components outside `only` stay queued for a later call.
  m_Starting = std::move(suspended);
}

void World::Update(const SceneObject* only) {
  StepUpdating(&Component::OnUpdate, only);
}

void World::LateUpdate(const SceneObject* only) {
  StepUpdating(&Component::OnLateUpdate, only);
}

void World::EndFrame() {
  DestroyDoomed();
  // The pending scene is taken out first, so a scene asked for during the change is kept for the
  // next frame's end.
  if (const auto scene = std::exchange(m_NextScene, std::nullopt)) ChangeScene(*scene);
  m_FrameEnd.Emit();
}

void World::StepUpdating(void (Component::*step)(), const SceneObject* only) {
  for (std::size_t i = 0; i < m_Updating.size(); ++i) {
    // The pointer is taken out of its handle because a step may add to m_Updating and move the
    // handles in memory.
    Component* component = m_Updating[i].Get();
    if (component && component->m_Live && component->m_Started && IsStepped(*component, only)) {
      component->RunStep(step);
    }
  }
}

void World::DestroyRoots(bool keptToo) {
  // Newest first, since the later objects were built on the earlier ones.
  std::vector<SceneObject*> roots;
  // The roots are gathered first, because Destroy runs OnDisable steps that may alter m_Roots.
  for (auto root = m_Roots.rbegin(); root != m_Roots.rend(); ++root) {
    if (keptToo || !(*root)->m_KeptAcrossScenes) roots.push_back(root->get());
  }
  for (SceneObject* root : roots) root->Destroy();
  DestroyDoomed();
}

void World::DestroyDoomed() {
  // Teardown steps may doom more objects or components; these land in the emptied lists and take
  // another round.
  while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
    const auto objects = std::exchange(m_DoomedObjects, {});
    const auto components = std::exchange(m_DoomedComponents, {});

    // All of them say goodbye before the first is freed, so that they can still reach each other.
    for (const auto& component : components) {
      if (component) component->TearDown();
    }
    for (const auto& object : objects) {
      if (object) object->TearDown();
    }

    for (const auto& handle : components) {
      Component* component = handle.Get();
      if (!component) continue;
      // Handles go empty while the component is still whole; erasing it from its object then frees
      // it.
      component->Expire();
      std::erase_if(component->Object().m_Components, [&](const auto& c) { return c.get() == component; });
    }
    for (const auto& object : objects) {
      // Dropping the detached pointer frees the object with its children. A doomed child of an
      // object freed earlier in this loop reads as empty and is skipped.
      if (object) object->Detach();
    }
    std::erase_if(m_Updating, [](const auto& component) { return !component; });
  }
}

void World::ChangeScene(const std::string& assetPath) {
  // The old roots are freed before the new layout is built, so lookups during the build meet just
  // the kept objects and the new ones.
  DestroyRoots(/*keptToo=*/false);
  Guarded("a change of scene", [&] { Engine::Current().GetTemplates().Load(assetPath)->Instantiate(); });
}

}  // namespace engine
