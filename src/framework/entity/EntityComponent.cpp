/*
 * Shows entities by id: loads their layout, attaches their logic and returns hidden ones to a
 * group for reuse. An id moves from m_Loading to m_Shown in FinishShowing, and Hide takes it out
 * and keeps or destroys the object. Each load carries a serial, so a result that is no longer
 * wanted is ignored. Hooks of the entities may show, hide or destroy others, so the loops walk a
 * copy of the handles and check each one again.
 */
#include "framework/entity/EntityComponent.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "core/Log.h"
#include "core/TypeName.h"
#include "engine/Engine.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Guarded.h"
#include "framework/Framework.h"
#include "framework/resource/ResourceComponent.h"

namespace framework {

void EntityComponent::Load(engine::Properties& properties) {
  m_GroupSettings = ReadNamedNumbers(properties, "groups");
}

void EntityComponent::OnCreate() {
  for (const NamedNumber& group : m_GroupSettings) AddGroup(group.name, group.number);
}

void EntityComponent::AddGroup(const std::string& name, int capacity) {
  if (HasGroup(name)) throw std::logic_error(fmt::format("There is an entity group '{0}' already.", name));
  engine::SceneObject& object = Object().CreateChild("Entity Group - " + name);
  // A negative capacity counts as 0, which means that no hidden entity of the group is kept.
  m_Groups.emplace(name, Group{object, std::max(capacity, 0), {}});
}

void EntityComponent::ShowEntity(int id, std::string_view logicName, const std::string& assetName,
                                 const std::string& groupName, int priority, UserData userData) {
  std::unique_ptr<engine::Component> component =
      engine::Engine::Current().GetComponentRegistry().Create(logicName);
  // The cast also fails for null. The component is still owned at this point, so one of the wrong
  // class is deleted when the exception leaves.
  if (!dynamic_cast<EntityLogic*>(component.get())) {
    throw std::logic_error(fmt::format("'{0}' names no entity logic.", logicName));
  }
  std::unique_ptr<EntityLogic> logic(static_cast<EntityLogic*>(component.release()));
  Show(id, {std::move(logic), assetName, groupName, std::move(userData)}, priority);
}

void EntityComponent::Show(int id, Showing showing, int priority) {
  if (IsShutDown()) return;
  if (HasEntity(id) || IsLoadingEntity(id))
    throw std::logic_error(fmt::format("The entity id {0} is taken.", id));
  if (!HasGroup(showing.groupName)) {
    throw std::logic_error(fmt::format("There is no entity group '{0}'.", showing.groupName));
  }
  // Tells apart two loads for the same id. Say id 7 is shown with serial 1, hidden while loading
  // and shown again with serial 2: the first result finds serial 2 in m_Loading and stops, the
  // second goes on.
  showing.serial = ++m_LastSerial;
  const int serial = showing.serial;
  const std::string assetName = showing.assetName;
  // Recorded before the load is requested, because the callbacks look for this entry to learn
  // whether they are still wanted.
  m_Loading.insert_or_assign(id, std::move(showing));

  const auto isStillWanted = [this, id, serial] {
    const auto loading = m_Loading.find(id);
    return loading != m_Loading.end() && loading->second.serial == serial;
  };
  const auto succeed = [this, id, isStillWanted](std::shared_ptr<const engine::ObjectTemplate> layout) {
    if (isStillWanted()) FinishShowing(id, *layout);
  };
  const auto fail = [this, id, assetName, isStillWanted](const std::string& errorMessage) {
    if (!isStillWanted()) return;
    m_Loading.erase(id);
    core::Log::Warning("Show entity failure, entity id '{0}', asset name '{1}', error message '{2}'.", id,
                       assetName, errorMessage);
  };
  Framework::Get<ResourceComponent>().LoadAsset<engine::ObjectTemplate>(Life(), assetName, priority, succeed,
                                                                        fail);
}

// Runs when the layout has arrived and the id is still wanted.
void EntityComponent::FinishShowing(int id, const engine::ObjectTemplate& layout) {
  // Takes the entry out, so the id no longer counts as loading when the hooks run, while the node
  // keeps the data alive to the end of this method.
  auto node = m_Loading.extract(id);
  Showing& showing = node.mapped();
  Group& group = m_Groups.at(showing.groupName);

  // A reused entity keeps its old logic object and skips OnInit; the new one in showing served for
  // the class comparison and is deleted with the node. OnShow runs in both cases.
  EntityLogic* logic = TakeKept(group, showing);
  if (!logic) {
    try {
      engine::SceneObject& object = layout.Instantiate(group.object.Get());
      logic = &static_cast<EntityLogic&>(object.Add(std::move(showing.logic)));
    } catch (const std::exception& error) {
      core::Log::Warning("Show entity failure, entity id '{0}', asset name '{1}', error message '{2}'.", id,
                         showing.assetName, error.what());
      return;
    }
    logic->m_AssetName = showing.assetName;
    logic->m_GroupName = showing.groupName;
    engine::Guarded("an entity's initialisation", [&] { logic->OnInit(showing.userData); });
  }
  // The id, the flag and the map are set before OnShow, so the hook can already find or hide its
  // own entity by id.
  logic->m_EntityId = id;
  logic->m_Shown = true;
  m_Shown.insert_or_assign(id, engine::Handle<EntityLogic>(logic));
  engine::Guarded("showing an entity", [&] { logic->OnShow(showing.userData); });
}

EntityLogic* EntityComponent::TakeKept(Group& group, const Showing& showing) {
  // Drops the handles of destroyed entities first, since the search below dereferences each one.
  std::erase_if(group.kept, [](const auto& kept) { return !kept; });
  const auto found = std::find_if(group.kept.begin(), group.kept.end(), [&](const auto& kept) {
    const EntityLogic& candidate = *kept;
    const EntityLogic& wanted = *showing.logic;
    // Needs the same asset and exactly the same class; a derived logic does not match.
    return candidate.AssetName() == showing.assetName && typeid(candidate) == typeid(wanted);
  });
  if (found == group.kept.end()) return nullptr;
  EntityLogic* logic = found->Get();
  // Taken off the list so that it cannot be handed out a second time.
  group.kept.erase(found);
  return logic;
}

void EntityComponent::HideEntity(int id, const UserData& userData) {
  // An entity that is still loading has no object and no hook to call. Erasing the entry is
  // enough, as the load's callbacks then find nothing and stop.
  if (m_Loading.erase(id) > 0) return;
  if (EntityLogic* entity = GetEntity(id)) Hide(*entity, userData);
}

void EntityComponent::HideAllLoadedEntities() {
  for (const auto& entity : ShownEntities()) {
    // Checked again for each, because hiding a parent has already hidden those attached to it.
    if (entity && entity->m_Shown) Hide(*entity, {});
  }
}

// Hides children depth first, then the entity itself, and last decides what becomes of the object.
void EntityComponent::Hide(EntityLogic& entity, const UserData& userData) {
  // Those attached to it go first.
  for (const auto& child : ShownEntities()) {
    if (child && child->m_Shown && child->m_Parent.Get() == &entity) Hide(*child, userData);
  }
  // Taken out before OnHide, so that a hook which hides the same id again finds nothing and the
  // work is not done twice.
  m_Shown.erase(entity.m_EntityId);
  entity.m_Shown = false;
  engine::Guarded("hiding an entity", [&] { entity.OnHide(false, userData); });
  entity.m_WhileShown.End();
  entity.m_Parent = nullptr;
  if (entity.Object().IsDoomed()) return;  // Its hook destroyed it.

  Group& group = m_Groups.at(entity.m_GroupName);
  // Destroyed entities must not count against the capacity. With a capacity of 2 and two live ones
  // kept, a third is destroyed.
  std::erase_if(group.kept, [](const auto& kept) { return !kept; });
  if (static_cast<int>(group.kept.size()) < group.capacity && group.object) {
    // Brought back under the group because it may still hang below the entity it was attached to.
    entity.Object().SetParent(group.object.Get(), engine::Keep::World);
    entity.SetActive(false);
    group.kept.emplace_back(entity);
  } else {
    entity.Object().Destroy();
  }
}

void EntityComponent::AttachEntity(EntityLogic& child, EntityLogic& parent, engine::SceneObject* point) {
  if (&child == &parent) throw std::logic_error("An entity cannot be attached to itself.");
  // This link is what makes Hide take the child along; the scene parent set below only decides
  // where the object hangs, and may be any point.
  child.m_Parent = parent;
  child.Object().SetParent(point ? point : &parent.Object(), engine::Keep::World);
}

void EntityComponent::DetachEntity(EntityLogic& child) {
  child.m_Parent = nullptr;
  const auto group = m_Groups.find(child.m_GroupName);
  // If the group's object is gone, only the link is cleared and the child stays where it hangs.
  if (group != m_Groups.end() && group->second.object) {
    child.Object().SetParent(group->second.object.Get(), engine::Keep::World);
  }
}

// Null for an unknown or loading id, and also when the object was destroyed without being hidden.
EntityLogic* EntityComponent::GetEntity(int id) const {
  const auto found = m_Shown.find(id);
  return found == m_Shown.end() ? nullptr : found->second.Get();
}

std::vector<EntityLogic*> EntityComponent::EntitiesOfGroup(std::string_view groupName) const {
  std::vector<EntityLogic*> entities;
  for (const auto& [id, entity] : m_Shown) {
    if (entity && entity->GroupName() == groupName) entities.push_back(entity.Get());
  }
  return entities;
}

// A copy, so that hooks can change m_Shown while a caller walks the result.
std::vector<engine::Handle<EntityLogic>> EntityComponent::ShownEntities() const {
  std::vector<engine::Handle<EntityLogic>> entities;
  for (const auto& [id, entity] : m_Shown) entities.push_back(entity);
  return entities;
}

void EntityComponent::OnStep(float elapseSeconds, float realElapseSeconds) {
  for (const auto& entity : ShownEntities()) {
    // Skips those that an earlier entity's step has hidden or destroyed. One newly made during the
    // loop waits for the next step.
    if (!entity || !entity->m_Shown) continue;
    engine::Guarded("an entity's step", [&] { entity->OnStep(elapseSeconds, realElapseSeconds); });
  }
}

void EntityComponent::OnShutdown() {
  // Cleared first, so that a load which finishes later is no longer wanted.
  m_Loading.clear();
  for (const auto& entity : ShownEntities()) {
    if (!entity || !entity->m_Shown) continue;
    entity->m_Shown = false;
    // Passes true where Hide passes false, and neither keeps nor destroys the object.
    engine::Guarded("hiding an entity", [&] { entity->OnHide(true, {}); });
    // Checked once more, because the hook may have destroyed the entity.
    if (entity) entity->m_WhileShown.End();
  }
  m_Shown.clear();
}

}  // namespace framework
