// The behaviour of an entity: a component that the entity component puts on the entity's object and drives.
// An override calls the base step first.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/Component.h"
#include "framework/UserData.h"

namespace framework {

class EntityLogic : public engine::Component {
 public:
  /// The id it was last shown with.
  int EntityId() const { return m_EntityId; }
  const std::string& AssetName() const { return m_AssetName; }
  const std::string& GroupName() const { return m_GroupName; }
  bool IsShown() const { return m_Shown; }

  /// The entity that this one is attached to, or null.
  EntityLogic* ParentEntity() const { return m_Parent.Get(); }

  /// Ends right after OnHide.
  engine::Lifetime& WhileShown() { return m_WhileShown; }

 protected:
  /// Once an instance, before its first OnShow.
  virtual void OnInit(const UserData& /*userData*/) {}
  virtual void OnShow(const UserData& /*userData*/) { SetActive(true); }
  virtual void OnHide(bool /*isShutdown*/, const UserData& /*userData*/) { SetActive(false); }
  /// Once a frame while shown.
  virtual void OnStep(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

 private:
  friend class EntityComponent;

  int m_EntityId = 0;
  std::string m_AssetName;
  std::string m_GroupName;
  bool m_Shown = false;
  engine::Handle<EntityLogic> m_Parent;
  engine::Lifetime m_WhileShown;
};

}  // namespace framework
