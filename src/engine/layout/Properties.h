// The attributes that a layout gives one component. Each Read leaves its target alone when the
// attribute is absent; a malformed value, or an attribute that nobody reads, is an error with file and line.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class IdScope;
struct LayoutElement;

class Properties {
 public:
  Properties(const LayoutElement& element, SceneObject& object, const IdScope& ids);

  bool Has(std::string_view name) const;
  /// The raw text. An empty attribute counts as absent, so that a piece can pass on an unset parameter.
  std::optional<std::string_view> Take(std::string_view name);

  // Each answers whether the attribute was there.
  bool Read(std::string_view name, std::string& value);
  bool Read(std::string_view name, bool& value);  ///< "true" or "false"
  bool Read(std::string_view name, int& value);
  bool Read(std::string_view name, float& value);
  bool Read(std::string_view name, Vec2& value);                       ///< "x,y", or one number for both
  bool Read(std::string_view name, Color& value);                      ///< "#RRGGBB" or "#RRGGBBAA"
  bool Read(std::string_view name, std::vector<float>& values);        ///< "1,2,3"
  bool Read(std::string_view name, std::vector<std::string>& values);  ///< "a b c"

  /// One of a set of words: Read("fill", m_Fill, {{"left", Fill::Left}, {"right", Fill::Right}}).
  template <class T>
  bool Read(std::string_view name, T& value,
            std::initializer_list<std::pair<std::string_view, std::type_identity_t<T>>> words) {
    const auto text = Take(name);
    if (!text) return false;
    for (const auto& [word, meaning] : words) {
      if (word != *text) continue;
      value = meaning;
      return true;
    }
    Fail(name, "is not one of the words it can be");
  }

  /// An object, or its component of class T, named by a reference.
  template <class T>
  bool Read(std::string_view name, Handle<T>& target) {
    const auto reference = Take(name);
    if (reference) target = Resolve<T>(name, *reference);
    return reference.has_value();
  }

  /// References separated by spaces.
  template <class T>
  bool Read(std::string_view name, std::vector<Handle<T>>& targets) {
    std::vector<std::string> references;
    if (!Read(name, references)) return false;
    targets.clear();
    for (const std::string& reference : references) targets.push_back(Resolve<T>(name, reference));
    return true;
  }

  /// As Read, but the attribute must be there.
  template <class T>
  void Require(std::string_view name, T& value) {
    if (!Read(name, value)) Fail(name, "is missing");
  }

  /// A reference is a path from the component's own object ("." is itself), or else an id of the layout.
  template <class T = SceneObject>
  T& Resolve(std::string_view name, std::string_view reference) const {
    SceneObject& object = ResolveObject(name, reference);
    if constexpr (std::is_same_v<T, SceneObject>) {
      return object;
    } else {
      T* component = object.TryGet<T>();
      if (!component) Fail(name, "names an object without the component it needs");
      return *component;
    }
  }

  /// Throws AssetError: "file:line: attribute 'name' of Type <problem>".
  [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;

  /// Fails on the first attribute that was never read.
  void CheckAllRead() const;

 private:
  SceneObject& ResolveObject(std::string_view name, std::string_view reference) const;

  const LayoutElement& m_Element;
  SceneObject& m_Object;
  const IdScope& m_Ids;
  std::vector<bool> m_Read;
};

}  // namespace engine
