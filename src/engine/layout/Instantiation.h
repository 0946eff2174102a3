// Builds one object tree from layout nodes: all objects, then all attributes, then the creation steps.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/layout/IdScope.h"
#include "engine/layout/ObjectTemplate.h"

namespace engine {

/// What an object was built from; SceneObject::Clone builds it again.
struct LayoutOrigin {
  std::shared_ptr<const LayoutNode> node;
  std::shared_ptr<const IdScope> ids;
};

class Instantiation {
 public:
  static SceneObject& Build(const LayoutOrigin& origin, SceneObject* parent);

  /// Whether an attribute describes the object itself and not a component.
  static bool IsObjectAttribute(std::string_view name);

 private:
  struct BuiltComponent {
    Component* component;
    const LayoutElement* element;
  };

  explicit Instantiation(const LayoutOrigin& origin);

  void Fill(SceneObject& object, const LayoutNode& node);
  void Describe(SceneObject& object, const LayoutElement& element);
  void LoadComponents();

  std::shared_ptr<const LayoutNode> m_Root;
  std::shared_ptr<IdScope> m_Ids;
  std::vector<BuiltComponent> m_Built;  ///< Children before their parents.
};

}  // namespace engine
