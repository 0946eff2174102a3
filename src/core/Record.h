// Reads and writes records (see core/Describe.h) as JSON, fields in declaration order, those of bases first.
//
// A field is a bool, integer, float, enum (as its number), std::string, Decimal, Json, record, or a
// std::optional, std::vector or map of those. Reading ignores unknown members. A missing, null or mistyped
// field is a JsonError that names its path, except that a std::optional, a Json and a field listed in
// kMayBeAbsent may be missing or null. A trailing underscore is no part of a key: `public_` is "public".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>

#include "core/Describe.h"
#include "core/Json.h"

namespace core {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

namespace detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};
template <class T>
concept Sequence = std::same_as<T, std::vector<typename T::value_type>>;

template <Record T>
using Fields =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

constexpr std::string_view KeyOf(std::string_view field) {
  return field.ends_with('_') ? field.substr(0, field.size() - 1) : field;
}

/// Where a value sits in the document; spelt out only when there is an error to report.
struct Path {
  const Path* parent = nullptr;
  std::string_view key;
  std::optional<std::size_t> index;

  [[noreturn]] void Fail(std::string_view problem) const;
};

void Read(const Json& json, const Path& path, bool& out);
void Read(const Json& json, const Path& path, std::int64_t& out);
void Read(const Json& json, const Path& path, double& out);
void Read(const Json& json, const Path& path, std::string& out);
void Read(const Json& json, const Path& path, Decimal& out);
void Read(const Json& json, const Path& path, Json& out);
const std::vector<Json>& ItemsAt(const Json& json, const Path& path);
const std::vector<JsonMember>& MembersAt(const Json& json, const Path& path);
std::int64_t IntegerKey(const Path& path);
bool Lists(const FieldNames& names, std::string_view key);

template <class T>
void Read(const Json& json, const Path& path, T& out);

template <class T>
T Narrow(std::int64_t value, const Path& path) {
  if (!std::in_range<T>(value)) path.Fail("the integer is out of range");
  return static_cast<T>(value);
}

template <class Field, class Owner>
bool MayBeAbsent(Field Owner::*, [[maybe_unused]] std::string_view key) {
  if constexpr (Optional<Field> || std::same_as<Field, Json>) {
    return true;
  } else if constexpr (requires { Owner::kMayBeAbsent; }) {
    return Lists(Owner::kMayBeAbsent, key);
  } else {
    return false;
  }
}

template <class Field>
void ReadField(const Json& object, const Path& path, bool mayBeAbsent, Field& out) {
  const Json* member = object.Find(path.key);
  if (!member && !mayBeAbsent) path.Fail("missing");
  if (member && (!member->IsNull() || !mayBeAbsent || Optional<Field>)) Read(*member, path, out);
}

template <class T, template <class...> class List, class... D>
void ReadFields(const Json& json, const Path& path, [[maybe_unused]] T& out, List<D...>) {
  MembersAt(json, path);
  (ReadField(json, Path{&path, KeyOf(D::name)}, MayBeAbsent(D::pointer, KeyOf(D::name)), out.*D::pointer),
   ...);
}

template <class T>
void ReadMap(const Json& json, const Path& path, T& out) {
  using Key = typename T::key_type;
  out.clear();
  for (const JsonMember& member : MembersAt(json, path)) {
    const Path entry{&path, member.name};
    if constexpr (std::integral<Key>) {
      Read(member.value, entry, out[Narrow<Key>(IntegerKey(entry), entry)]);
    } else {
      Read(member.value, entry, out[member.name]);
    }
  }
}

template <class T>
void Read(const Json& json, const Path& path, T& out) {
  if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    Read(json, path, number);
    out = static_cast<T>(number);
  } else if constexpr (std::integral<T>) {
    std::int64_t number = 0;
    Read(json, path, number);
    out = Narrow<T>(number, path);
  } else if constexpr (std::floating_point<T>) {
    double number = 0;
    Read(json, path, number);
    out = static_cast<T>(number);
  } else if constexpr (Optional<T>) {
    out.reset();
    if (!json.IsNull()) Read(json, path, out.emplace());
  } else if constexpr (Sequence<T>) {
    out.clear();
    for (const Json& item : ItemsAt(json, path)) {
      typename T::value_type value{};
      Read(item, Path{&path, {}, out.size()}, value);
      out.push_back(std::move(value));
    }
  } else if constexpr (Map<T>) {
    ReadMap(json, path, out);
  } else {
    static_assert(Record<T>, "The type needs BOOST_DESCRIBE_STRUCT.");
    ReadFields(json, path, out, Fields<T>());
  }
}

template <class T, class Visitor, template <class...> class List, class... D>
void VisitFields([[maybe_unused]] T& record, [[maybe_unused]] Visitor& visit, List<D...>) {
  (visit(KeyOf(D::name), record.*D::pointer), ...);
}

}  // namespace detail

/// Calls `visit(std::string_view key, field)` for each field in order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor visit) {
  detail::VisitFields(record, visit, detail::Fields<std::remove_const_t<T>>());
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::Sequence<T>) {
    Json array = Json::Array();
    for (const auto& item : value) array.Add(ToJson(item));
    return array;
  } else if constexpr (detail::Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, item] : value) object.Set(Json(key).ToText(), ToJson(item));
    return object;
  } else if constexpr (Record<T>) {
    Json object = Json::Object();
    ForEachField(value,
                 [&object](std::string_view key, const auto& field) { object.Set(key, ToJson(field)); });
    return object;
  } else {
    return Json(value);
  }
}

/// Throws JsonError, for example "data.list[2].num: expected a number, found a string".
template <class T>
T FromJson(const Json& json) {
  T value{};
  detail::Read(json, detail::Path(), value);
  return value;
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}

}  // namespace core
