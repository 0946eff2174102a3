/*
 * Builds a tree of scene objects from a layout node, both for a new layout and for a clone. Fill
 * first creates every object and attaches its components; LoadComponents then reads their
 * properties, when the ids of the whole tree are known, even those further down the layout. Only
 * then does Build call Create on all the components, and after that RefreshLive on all. m_Built
 * carries the components and their elements from one step to the next, and m_Ids is the scope that
 * the ids are entered in.
 */
#include "engine/layout/Instantiation.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/assets/AssetSource.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Properties.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// These are the names that Describe and ReadTransform read; a new attribute must be added here too
// for IsObjectAttribute to know it.
constexpr std::array<std::string_view, 12> kObjectAttributes{
    "name", "id", "pos", "size", "anchor", "pivot", "stretch", "scale", "rotation", "active", "tag", "layer"};

/// Row by row from the bottom left.
constexpr std::array<std::string_view, 9> kPlaces{
    "bottom-left", "bottom", "bottom-right", "left", "centre", "right", "top-left", "top", "top-right"};

/// A word of kPlaces, a point, or a span between two points.
std::optional<Rect> ReadPlace(Properties& properties, std::string_view name) {
  const auto text = properties.Take(name);
  if (!text) return std::nullopt;
  if (const auto* word = std::find(kPlaces.begin(), kPlaces.end(), *text); word != kPlaces.end()) {
    const auto index = word - kPlaces.begin();
    // The word "right" has index 5: column 2, row 1, and so the point (1, 0.5).
    const Vec2 point = Vec2(index % 3, index / 3) * 0.5f;
    return Rect{point, point};
  }
  std::vector<float> n;
  properties.Read(name, n);
  if (n.size() != 2 && n.size() != 4) properties.Fail(name, "needs a word, or two or four numbers");
  // Two numbers give both corners the same point, as n[n.size() - 2] is then n[0]; four give a
  // span.
  return Rect{{n[0], n[1]}, {n[n.size() - 2], n.back()}};
}

void ReadTransform(Properties& properties, Transform& transform) {
  if (const auto pivot = ReadPlace(properties, "pivot")) transform.SetPivot(pivot->min);
  if (const auto anchor = ReadPlace(properties, "anchor")) transform.SetAnchors(anchor->min, anchor->max);
  if (Vec2 size; properties.Read("size", size)) transform.SetSizeDelta(size);
  if (Vec2 position; properties.Read("pos", position)) transform.SetAnchoredPosition(position);
  if (Vec2 scale; properties.Read("scale", scale)) transform.SetLocalScale(scale);
  if (float degrees = 0; properties.Read("rotation", degrees)) transform.SetLocalRotation(degrees);

  if (std::vector<float> margins; properties.Read("stretch", margins)) {
    // The value is copied because assign must not be given a reference into the vector it
    // overwrites.
    if (margins.size() == 1) margins.assign(4, float{margins[0]});
    if (margins.size() != 4) properties.Fail("stretch", "needs one or four numbers");
    transform.Stretch(margins[0], margins[1], margins[2], margins[3]);
  }
}

}  // namespace

Instantiation::Instantiation(const LayoutOrigin& origin)
    : m_Root(origin.node), m_Ids(std::make_shared<IdScope>(origin.ids)) {}

SceneObject& Instantiation::Build(const LayoutOrigin& origin, SceneObject* parent) {
  Instantiation build(origin);
  SceneObject& root = Engine::Current().GetWorld().Create({}, parent);
  try {
    build.Fill(root, *origin.node);
    build.LoadComponents();
  } catch (...) {
    root.Detach();
    throw;
  }
  for (const BuiltComponent& built : build.m_Built) built.component->Create();
  for (const BuiltComponent& built : build.m_Built) built.component->RefreshLive();
  root.NotifyParent();
  return root;
}

bool Instantiation::IsObjectAttribute(std::string_view name) {
  return std::find(kObjectAttributes.begin(), kObjectAttributes.end(), name) != kObjectAttributes.end();
}

void Instantiation::Fill(SceneObject& object, const LayoutNode& node) {
  // The pointer names this node but shares ownership of the whole layout, so the object can be
  // cloned for as long as it lives.
  object.m_Origin = std::make_shared<LayoutOrigin>(LayoutOrigin{{m_Root, &node}, m_Ids});
  Describe(object, node.object);
  // Children go first, so their components stand before the parent's in m_Built and are loaded and
  // created before them.
  for (const LayoutNode& child : node.children) Fill(object.CreateChild({}), child);

  for (const LayoutElement& element : node.components) {
    auto component = Engine::Current().GetComponentRegistry().Create(element.type);
    if (!component)
      throw AssetError(fmt::format("{0}: '{1}' is not a component.", element.place, element.type));
    m_Built.push_back({&object.Attach(std::move(component)), &element});
  }
}

void Instantiation::Describe(SceneObject& object, const LayoutElement& element) {
  Properties properties(element, object, *m_Ids);
  // Only a repeat within this scope fails. A clone's ids go into a scope of their own, so they may
  // match the original's.
  if (properties.Read("id", object.m_Id) && !m_Ids->Add(object.m_Id, object)) {
    properties.Fail("id", fmt::format("repeats '{0}'", object.m_Id));
  }
  if (!properties.Read("name", object.m_Name))
    object.m_Name = object.m_Id.empty() ? element.type : object.m_Id;
  properties.Read("tag", object.m_Tag);
  if (const auto layer = properties.Take("layer")) {
    object.m_Layer = World::LayerByName(*layer);
    if (object.m_Layer < 0) properties.Fail("layer", "is not a layer");
  }
  if (bool active = true; properties.Read("active", active)) object.SetActive(active);
  ReadTransform(properties, object.GetTransform());
  properties.CheckAllRead();
}

void Instantiation::LoadComponents() {
  for (const auto& [component, element] : m_Built) {
    Properties properties(*element, component->Object(), *m_Ids);
    properties.Read("enabled", component->m_Enabled);
    try {
      component->Load(properties);
    } catch (const std::exception& error) {
      // An error from below, such as a missing sprite, does not know which line asked for it.
      if (std::string_view(error.what()).starts_with(element->place)) throw;
      throw AssetError(fmt::format("{0}: {1}", element->place, error.what()));
    }
    // Checked after Load, which has to read the component's own attributes first.
    properties.CheckAllRead();
  }
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const {
  return Instantiation::Build({m_Root, nullptr}, parent);
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
  if (!m_Origin) throw std::logic_error(Path() + " did not come from a layout and cannot be cloned.");
  // The copy is built from the layout, so changes made to this object since it was built are not
  // carried over. Ids that the clone lacks are looked up in the original's scope.
  return Instantiation::Build(*m_Origin, parent);
}

}  // namespace engine
