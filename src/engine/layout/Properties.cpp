/*
 * Turns the attribute text of one component into typed values and notes which attributes were
 * asked for. The typed Reads get their text through Take, which marks the attribute, then parse
 * it; absence answers false, and malformed text ends in Fail, which throws. CheckAllRead must come
 * after the component's last Read, since it treats unmarked attributes as unknown unless they are
 * optional. The element, object and id scope are held by reference and must outlive the
 * Properties.
 */
#include "engine/layout/Properties.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/assets/AssetSource.h"
#include "engine/layout/IdScope.h"
#include "engine/layout/ObjectTemplate.h"

namespace engine {
namespace {

/// The non-empty runs between separators.
std::vector<std::string_view> Words(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  std::size_t start = text.find_first_not_of(separators);
  while (start != std::string_view::npos) {
    const std::size_t end = text.find_first_of(separators, start);
    // In the last word end is npos; substr then stops at the end of the text, and the next search
    // ends the loop. "1, 2" gives "1" and "2".
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

// The whole text must be used up, so "12px" fails, as does "1.5" for an int. The finite check
// refuses "inf" and "nan", which from_chars accepts for a float. The number may have been written
// even when the answer is false.
template <class Number>
bool ParseNumber(std::string_view text, Number& number) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(number);
}

}  // namespace

Properties::Properties(const LayoutElement& element, SceneObject& object, const IdScope& ids)
    : m_Element(element), m_Object(object), m_Ids(ids), m_Read(element.attributes.size()) {}

// Does not mark the attribute, which still has to be read to pass CheckAllRead.
bool Properties::Has(std::string_view name) const {
  for (const LayoutAttribute& attribute : m_Element.attributes) {
    if (attribute.name == name) return true;
  }
  return false;
}

// The view points into the element's own string and lives as long as that does.
std::optional<std::string_view> Properties::Take(std::string_view name) {
  for (std::size_t i = 0; i < m_Read.size(); ++i) {
    if (m_Element.attributes[i].name != name) continue;
    m_Read[i] = true;
    return m_Element.attributes[i].value;
  }
  return std::nullopt;
}

bool Properties::Read(std::string_view name, std::string& value) {
  const auto text = Take(name);
  if (text) value = *text;
  return text.has_value();
}

bool Properties::Read(std::string_view name, bool& value) {
  return Read(name, value, {{"true", true}, {"false", false}});
}

bool Properties::Read(std::string_view name, int& value) {
  const auto text = Take(name);
  if (text && !ParseNumber(*text, value)) Fail(name, "is not a whole number");
  return text.has_value();
}

bool Properties::Read(std::string_view name, float& value) {
  const auto text = Take(name);
  if (text && !ParseNumber(*text, value)) Fail(name, "is not a number");
  return text.has_value();
}

bool Properties::Read(std::string_view name, Vec2& value) {
  std::vector<float> numbers;
  if (!Read(name, numbers)) return false;
  if (numbers.empty() || numbers.size() > 2) Fail(name, "needs one or two numbers");
  // With one number, front and back are the same element: "3" gives {3, 3} and "1,2" gives {1, 2}.
  value = {numbers.front(), numbers.back()};
  return true;
}

bool Properties::Read(std::string_view name, Color& value) {
  const auto text = Take(name);
  if (!text) return false;
  const auto color = Color::Parse(*text);
  if (!color) Fail(name, "is not a colour like #RRGGBB or #RRGGBBAA");
  value = *color;
  return true;
}

bool Properties::Read(std::string_view name, std::vector<float>& values) {
  const auto text = Take(name);
  if (!text) return false;
  // Cleared only once the attribute is known to be there, so defaults survive its absence.
  values.clear();
  for (const std::string_view word : Words(*text, ", ")) {
    if (!ParseNumber(word, values.emplace_back())) Fail(name, "is not a list of numbers");
  }
  return true;
}

bool Properties::Read(std::string_view name, std::vector<std::string>& values) {
  const auto text = Take(name);
  if (!text) return false;
  const auto words = Words(*text, " \t\r\n");
  values.assign(words.begin(), words.end());
  return true;
}

void Properties::Fail(std::string_view name, std::string_view problem) const {
  throw AssetError(
      fmt::format("{0}: attribute '{1}' of {2} {3}.", m_Element.place, name, m_Element.type, problem));
}

void Properties::CheckAllRead() const {
  for (std::size_t i = 0; i < m_Read.size(); ++i) {
    const LayoutAttribute& attribute = m_Element.attributes[i];
    if (!m_Read[i] && !attribute.optional) Fail(attribute.name, "is unknown");
  }
}

SceneObject& Properties::ResolveObject(std::string_view name, std::string_view reference) const {
  // The path is tried first, so an object found by path hides an id of the same spelling.
  SceneObject* object = m_Object.Find(reference);
  if (!object) object = m_Ids.Find(reference);
  if (!object) Fail(name, fmt::format("names '{0}', which is neither a path nor an id", reference));
  return *object;
}

}  // namespace engine
