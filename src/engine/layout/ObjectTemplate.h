// An object tree read from a layout file (docs/layouts.md), ready to be built any number of times.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

struct LayoutAttribute {
  std::string name;
  std::string value;
  bool optional = false;  ///< Came from a style: a component that has no use for it may ignore it.
};

/// The attributes of one element, and where they were written ("file:line").
struct LayoutElement {
  std::string type;
  std::string place;
  std::vector<LayoutAttribute> attributes;
};

/// One object, with its pieces, styles and repeats already expanded.
struct LayoutNode {
  LayoutElement object;
  std::vector<LayoutElement> components;
  std::vector<LayoutNode> children;
};

class ObjectTemplate {
 public:
  explicit ObjectTemplate(LayoutNode root) : m_Root(std::make_shared<const LayoutNode>(std::move(root))) {}

  /// Builds the tree as the last child of `parent`, or as a root. Throws AssetError, leaving nothing behind.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

  const LayoutNode& Root() const { return *m_Root; }

 private:
  std::shared_ptr<const LayoutNode> m_Root;
};

}  // namespace engine
