// Shows objects of the game world by id, in groups, and keeps hidden ones for reuse.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/FrameworkComponent.h"
#include "framework/NamedNumbers.h"
#include "framework/entity/EntityLogic.h"

namespace engine {
class ObjectTemplate;
}

namespace framework {

class EntityComponent final : public FrameworkComponent {
 public:
  EntityComponent() : FrameworkComponent(StepOrder::Entities) {}

  /// `capacity` is how many hidden instances the group keeps.
  void AddGroup(const std::string& name, int capacity);
  bool HasGroup(std::string_view name) const { return m_Groups.contains(name); }

  /// The entity appears in a later frame; a failed load is logged. A taken id or unknown group is an error.
  template <class Logic>
  void ShowEntity(int id, const std::string& assetName, const std::string& groupName, int priority = 0,
                  UserData userData = {}) {
    Show(id, {std::make_unique<Logic>(), assetName, groupName, std::move(userData)}, priority);
  }
  /// With the logic class by its name in the engine's component registry.
  void ShowEntity(int id, std::string_view logicName, const std::string& assetName,
                  const std::string& groupName, int priority = 0, UserData userData = {});

  /// Hides an entity and those attached to it, or calls off one that is loading. An unknown id is ignored.
  void HideEntity(int id, const UserData& userData = {});
  void HideAllLoadedEntities();
  void HideAllLoadingEntities() { m_Loading.clear(); }

  /// Puts the child under `point`, or under the parent's own object.
  void AttachEntity(EntityLogic& child, EntityLogic& parent, engine::SceneObject* point = nullptr);
  void DetachEntity(EntityLogic& child);

  EntityLogic* GetEntity(int id) const;
  bool HasEntity(int id) const { return GetEntity(id) != nullptr; }
  bool IsLoadingEntity(int id) const { return m_Loading.contains(id); }
  std::vector<EntityLogic*> EntitiesOfGroup(std::string_view groupName) const;

 private:
  struct Group {
    engine::Handle<engine::SceneObject> object;
    int capacity = 0;
    std::vector<engine::Handle<EntityLogic>> kept;
  };

  struct Showing {
    std::unique_ptr<EntityLogic> logic;  ///< Goes unused when a kept instance serves.
    std::string assetName;
    std::string groupName;
    UserData userData;
    int serial = 0;  ///< Tells this showing from a later one of the same id.
  };

  void Load(engine::Properties& properties) override;
  void OnCreate() override;
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  void Show(int id, Showing showing, int priority);
  void FinishShowing(int id, const engine::ObjectTemplate& layout);
  static EntityLogic* TakeKept(Group& group, const Showing& showing);
  void Hide(EntityLogic& entity, const UserData& userData);
  std::vector<engine::Handle<EntityLogic>> ShownEntities() const;

  std::vector<NamedNumber> m_GroupSettings;
  std::map<std::string, Group, std::less<>> m_Groups;
  std::map<int, Showing> m_Loading;
  std::map<int, engine::Handle<EntityLogic>> m_Shown;
  int m_LastSerial = 0;
};

}  // namespace framework
