#include "core/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace core {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const char* Describe(Json::Kind kind) {
  switch (kind) {
    case Json::Kind::Null: return "null";
    case Json::Kind::Bool: return "a boolean";
    case Json::Kind::Number: return "a number";
    case Json::Kind::String: return "a string";
    case Json::Kind::Array: return "an array";
    case Json::Kind::Object: return "an object";
  }
  return "";
}

template <class T>
std::string ShortestText(T number) {
  if (!std::isfinite(number)) throw JsonError("JSON has no form for a number that is not finite");
  return fmt::format("{}", number);
}

void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < ' ') {
          out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

[[noreturn]] void ThrowAt(std::string_view text, std::size_t offset, std::string_view problem) {
  const std::string_view before = text.substr(0, offset);
  const auto line = std::count(before.begin(), before.end(), '\n') + 1;
  const auto column = before.size() - (before.rfind('\n') + 1) + 1;
  throw JsonError(fmt::format("line {}, column {}: {}", line, column, problem));
}

const Json& NullValue() {
  static const Json null;
  return null;
}

}  // namespace

/// Receives the reader's events and grows the tree.
class Json::Builder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Builder> {
 public:
  using Size = rapidjson::SizeType;

  bool Null() { return Put(Json()); }
  bool Bool(bool flag) { return Put(flag); }
  bool RawNumber(const char* text, Size size, bool) { return Put(Json(Kind::Number, {text, size})); }
  bool String(const char* text, Size size, bool) { return Put(std::string(text, size)); }
  bool StartObject() { return Open(Json::Object()); }
  bool StartArray() { return Open(Json::Array()); }
  bool EndObject(Size) { return Close(); }
  bool EndArray(Size) { return Close(); }
  bool Key(const char* text, Size size, bool) {
    m_Open.back().m_Members.push_back({std::string(text, size), Json()});
    return true;
  }

  Json TakeRoot() { return std::move(m_Root); }

 private:
  bool Put(Json value) {
    if (m_Open.empty()) {
      m_Root = std::move(value);
    } else if (m_Open.back().IsArray()) {
      m_Open.back().m_Items.push_back(std::move(value));
    } else {
      m_Open.back().m_Members.back().value = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    m_Open.push_back(std::move(container));
    return m_Open.size() <= kMaxDepth;
  }

  bool Close() {
    Json container = std::move(m_Open.back());
    m_Open.pop_back();
    return Put(std::move(container));
  }

  Json m_Root;
  std::vector<Json> m_Open;
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(std::string text) : Json(Kind::String, std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Decimal& number) : Json(Kind::Number, number.ToString()) {}
Json::Json(double number) : Json(Kind::Number, ShortestText(number)) {}
Json::Json(float number) : Json(Kind::Number, ShortestText(number)) {}
Json::Json(Kind kind, std::string text) : m_Kind(kind), m_Text(std::move(text)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// Copies first, since `other` may be a part of this value.
Json& Json::operator=(const Json& other) {
  return *this = Json(other);
}

Json Json::Object() {
  return {Kind::Object, {}};
}

Json Json::Object(std::initializer_list<JsonMember> members) {
  Json object = Object();
  object.m_Members = members;
  return object;
}

Json Json::Array() {
  return {Kind::Array, {}};
}

Json Json::Array(std::initializer_list<Json> items) {
  Json array = Array();
  array.m_Items = items;
  return array;
}

Json Json::Parse(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;
  // The reader's stream may be read past a cut-off character, so it gets a copy with zeros behind it.
  const std::string padded = std::string(text) + std::string(4, '\0');
  rapidjson::MemoryStream stream(padded.data(), padded.size());
  Builder builder;
  const rapidjson::ParseResult result = rapidjson::Reader().Parse<kFlags>(stream, builder);
  if (result.Code() == rapidjson::kParseErrorTermination)
    ThrowAt(text, result.Offset(), "Nested too deeply.");
  if (result.IsError()) ThrowAt(text, result.Offset(), rapidjson::GetParseError_En(result.Code()));
  if (stream.Tell() != text.size()) ThrowAt(text, stream.Tell(), "Unexpected zero byte.");
  return builder.TakeRoot();
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

std::string Json::Dump() const {
  std::string out;
  DumpTo(out);
  return out;
}

void Json::DumpTo(std::string& out) const {
  const char* separator = "";
  switch (m_Kind) {
    case Kind::Null: out += "null"; break;
    case Kind::Bool:
    case Kind::Number: out += m_Text; break;
    case Kind::String: AppendQuoted(out, m_Text); break;
    case Kind::Array:
      out += '[';
      for (const Json& item : m_Items) {
        out += std::exchange(separator, ",");
        item.DumpTo(out);
      }
      out += ']';
      break;
    case Kind::Object:
      out += '{';
      for (const auto& [name, value] : m_Members) {
        out += std::exchange(separator, ",");
        AppendQuoted(out, name);
        out += ':';
        value.DumpTo(out);
      }
      out += '}';
      break;
  }
}

void Json::Expect(Kind kind) const {
  if (m_Kind != kind) throw JsonError(fmt::format("expected {}, found {}", Describe(kind), Describe(m_Kind)));
}

bool Json::AsBool() const {
  Expect(Kind::Bool);
  return m_Text == "true";
}

int Json::AsInt() const {
  const std::int64_t value = AsInt64();
  if (!std::in_range<int>(value)) throw JsonError("expected a 32-bit integer, found a larger one");
  return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
  const Decimal number = AsDecimal();
  const std::int64_t value = number.ToInt64();
  if (number != value) throw JsonError("expected an integer, found a fraction or a number out of range");
  return value;
}

double Json::AsDouble() const {
  Expect(Kind::Number);
  double value = 0;
  const auto result = std::from_chars(m_Text.data(), m_Text.data() + m_Text.size(), value);
  if (result.ec != std::errc()) throw JsonError("the number is out of range");
  return value;
}

Decimal Json::AsDecimal() const {
  Expect(Kind::Number);
  if (const auto value = Decimal::Parse(m_Text)) return *value;
  throw JsonError("the number is out of range");
}

const std::string& Json::AsString() const {
  Expect(Kind::String);
  return m_Text;
}

const std::vector<Json>& Json::Items() const {
  Expect(Kind::Array);
  return m_Items;
}

std::vector<Json>& Json::Items() {
  Expect(Kind::Array);
  return m_Items;
}

const std::vector<JsonMember>& Json::Members() const {
  Expect(Kind::Object);
  return m_Members;
}

std::vector<JsonMember>& Json::Members() {
  Expect(Kind::Object);
  return m_Members;
}

std::string Json::ToText() const {
  return IsString() ? m_Text : Dump();
}

std::size_t Json::Size() const {
  return m_Items.size() + m_Members.size();
}

const Json* Json::Find(std::string_view name) const {
  // From the end: of a name given twice, the last one counts.
  for (auto member = m_Members.rbegin(); member != m_Members.rend(); ++member) {
    if (member->name == name) return &member->value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view name) {
  return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::operator[](std::string_view name) const {
  const Json* member = Find(name);
  return member ? *member : NullValue();
}

const Json& Json::operator[](std::size_t index) const {
  return index < m_Items.size() ? m_Items[index] : NullValue();
}

Json& Json::At(std::string_view name) {
  if (Json* member = Find(name)) return *member;
  throw JsonError(fmt::format("{}: missing", name));
}

Json& Json::Set(std::string_view name, Json value) {
  if (IsNull()) m_Kind = Kind::Object;
  if (Json* member = Find(name)) {
    *member = std::move(value);
  } else {
    Members().push_back({std::string(name), std::move(value)});
  }
  return *this;
}

bool Json::Remove(std::string_view name) {
  return std::erase_if(m_Members, [name](const JsonMember& member) { return member.name == name; }) > 0;
}

Json& Json::Add(Json item) {
  if (IsNull()) m_Kind = Kind::Array;
  Items().push_back(std::move(item));
  return *this;
}

void Json::Merge(const Json& other) {
  if (!IsObject() || !other.IsObject()) {
    *this = other;
    return;
  }
  for (const auto& [name, value] : other.m_Members) {
    if (Json* member = Find(name)) {
      member->Merge(value);
    } else {
      m_Members.push_back({name, value});
    }
  }
}

bool Json::operator==(const Json& other) const {
  return m_Kind == other.m_Kind && m_Text == other.m_Text && m_Items == other.m_Items &&
         m_Members == other.m_Members;
}

}  // namespace core
