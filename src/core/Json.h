// A JSON value whose members keep their order and whose numbers keep their digits.
// Typed records are read and written through core/Record.h.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Decimal.h"

namespace core {

/// A text that is not JSON, or a value that is not what its reader expects.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonMember;

class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };

  /// Deeper texts are refused, so that outside data cannot exhaust the stack.
  static constexpr std::size_t kMaxDepth = 64;

  // NOLINTBEGIN(google-explicit-constructor): values read as themselves in Json::Object({...})
  Json();
  Json(std::nullptr_t);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(const Decimal& number);
  /// These two throw JsonError for a number that is not finite.
  Json(double number);
  Json(float number);
  template <std::integral T>
  Json(T number) : Json(Kind::Number, std::to_string(number)) {}
  template <std::integral T>
  requires std::same_as<T, bool> Json(T flag) : Json(Kind::Bool, flag ? "true" : "false") {}
  // NOLINTEND(google-explicit-constructor)

  // Out of line, which keeps the many users of this header quick to compile.
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  static Json Object();
  static Json Object(std::initializer_list<JsonMember> members);
  static Json Array();
  static Json Array(std::initializer_list<Json> items);

  /// Throws JsonError naming the line and column. A leading byte-order mark is skipped.
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// Compact text.
  std::string Dump() const;

  Kind GetKind() const { return m_Kind; }
  bool IsNull() const { return m_Kind == Kind::Null; }
  bool IsBool() const { return m_Kind == Kind::Bool; }
  bool IsNumber() const { return m_Kind == Kind::Number; }
  bool IsString() const { return m_Kind == Kind::String; }
  bool IsArray() const { return m_Kind == Kind::Array; }
  bool IsObject() const { return m_Kind == Kind::Object; }

  /// The accessors throw JsonError for another kind, and the integer ones for a fraction or an overflow.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  double AsDouble() const;
  Decimal AsDecimal() const;
  const std::string& AsString() const;
  const std::vector<Json>& Items() const;
  std::vector<Json>& Items();
  const std::vector<JsonMember>& Members() const;
  std::vector<JsonMember>& Members();

  /// A string's own text; the compact JSON text of anything else.
  std::string ToText() const;
  /// The number of items or members; 0 for any other kind.
  std::size_t Size() const;

  /// The member, or nullptr when there is none or this is no object.
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  /// The member or item, or a null value when there is none.
  const Json& operator[](std::string_view name) const;
  const Json& operator[](std::size_t index) const;
  /// The member, for editing; throws JsonError when there is none.
  Json& At(std::string_view name);

  /// Replaces the member or appends it. A null value first becomes an object.
  Json& Set(std::string_view name, Json value);
  bool Remove(std::string_view name);
  /// Appends an item. A null value first becomes an array.
  Json& Add(Json item);
  /// Lays `other` over this value: objects merge member by member, anything else is replaced.
  void Merge(const Json& other);

  /// True when both would be written as the same text.
  bool operator==(const Json& other) const;

  template <class Char>
  friend std::basic_ostream<Char>& operator<<(std::basic_ostream<Char>& stream, const Json& value) {
    return stream << value.Dump();
  }

 private:
  class Builder;

  Json(Kind kind, std::string text);
  void Expect(Kind kind) const;
  void DumpTo(std::string& out) const;

  Kind m_Kind = Kind::Null;
  std::string m_Text;
  std::vector<Json> m_Items;
  std::vector<JsonMember> m_Members;
};

struct JsonMember {
  std::string name;
  Json value;

  bool operator==(const JsonMember&) const = default;
};

}  // namespace core
