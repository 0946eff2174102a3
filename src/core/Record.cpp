/*
 * Reads the leaf values of records and reports errors with their place in the document. A Path is
 * a chain of pointers to its parents, so its text is built only when something fails, and the
 * parents must still be alive then.
 */
#include "core/Record.h"

#include <algorithm>

#include "core/Text.h"

namespace core::detail {
namespace {

std::string Spell(const Path& path) {
  if (!path.parent) return {};
  // The parent is spelt first: for `num` in item 2 of `data.list` it gives "data.list[2]", then
  // ".num" is added. The root gives nothing, so a top-level key gets no dot.
  const std::string parent = Spell(*path.parent);
  if (path.index) return fmt::format("{}[{}]", parent, *path.index);
  return fmt::format("{}{}{}", parent, parent.empty() ? "" : ".", path.key);
}

/// Calls an accessor and adds the path to its error.
template <class T>
T Access(const Json& json, const Path& path, T (Json::*accessor)() const) {
  try {
    // For Items and Members T is a reference, so the result points into `json` and must not
    // outlive it.
    return (json.*accessor)();
  } catch (const JsonError& error) {
    path.Fail(error.what());
  }
}

}  // namespace

void Path::Fail(std::string_view problem) const {
  throw JsonError(parent ? fmt::format("{}: {}", Spell(*this), problem) : std::string(problem));
}

void Read(const Json& json, const Path& path, bool& out) {
  out = Access(json, path, &Json::AsBool);
}

void Read(const Json& json, const Path& path, std::int64_t& out) {
  out = Access(json, path, &Json::AsInt64);
}

void Read(const Json& json, const Path& path, double& out) {
  out = Access(json, path, &Json::AsDouble);
}

void Read(const Json& json, const Path& path, std::string& out) {
  out = Access(json, path, &Json::AsString);
}

void Read(const Json& json, const Path& path, Decimal& out) {
  out = Access(json, path, &Json::AsDecimal);
}

void Read(const Json& json, const Path&, Json& out) {
  out = json;
}

const std::vector<Json>& ItemsAt(const Json& json, const Path& path) {
  return Access(json, path, &Json::Items);
}

const std::vector<JsonMember>& MembersAt(const Json& json, const Path& path) {
  return Access(json, path, &Json::Members);
}

std::int64_t IntegerKey(const Path& path) {
  // ParseInt64 trims spaces and takes a plus, so the keys "7" and "+7" reach the same map entry.
  if (const auto key = ParseInt64(path.key)) return *key;
  path.Fail("the key is not an integer");
}

bool Lists(const FieldNames& names, std::string_view key) {
  // One kAllFields in the list matches whatever key is asked for.
  return std::any_of(std::begin(names.keys), std::end(names.keys),
                     [key](std::string_view name) { return name == key || name == kAllFields; });
}

}  // namespace core::detail
