/*
 * Parses numbers, cuts and joins strings, and converts UTF-8. The number parsers share one
 * template that accepts a text only as a whole. Decoding, counting and taking a prefix walk the
 * text through NextCodePoint, which moves on by at least one byte even on bad input, so their
 * loops end.
 */
#include "core/Text.h"

#include <charconv>
#include <cmath>

namespace core {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps its plus and fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // "12px" stops short of the end, and a number too large for T sets `ec`; both give nothing.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& c : result) {
    // 'Q' is 16 past 'A' and becomes 'q'. The bytes of multi-byte characters lie outside the range
    // and stay as they are.
    if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
  }
  return result;
}

bool IsScalarValue(char32_t character) {
  return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

/// How many bytes follow the first in the shortest encoding.
std::size_t TrailingBytes(char32_t character) {
  return character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so an empty first piece is still followed by a separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  const std::size_t first = text.find_first_not_of(characters);
  if (first == std::string_view::npos) return {};
  // For "  ab " the first kept index is 2 and the last is 3, which gives a length of 2.
  return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Only the text after the last match is searched, so replacing "a" by "aa" ends. An empty `from`
  // would match without advancing, so it leaves the text unchanged.
  for (std::size_t at = text.find(from); !from.empty() && at != std::string_view::npos;
       at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
  return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
  return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
  const auto value = ParseNumber<double>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

char32_t NextCodePoint(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;
  // Bytes 0x80 to 0xBF only continue a character, and those from 0xF8 start none.
  if (lead < 0xC0 || lead >= 0xF8) return kReplacementCharacter;
  const std::size_t trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  if (text.size() - offset < trailing) return kReplacementCharacter;

  // Keeps the 5, 4 or 3 value bits of the lead. E2 82 AC starts with 2, then grows to 0x82 and
  // 0x20AC.
  char32_t character = lead & (0x3FU >> trailing);
  for (const char c : text.substr(offset, trailing)) {
    if ((c & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (c & 0x3F);
  }
  // Refuses longer forms than needed: C0 80 gives 0, which takes no trailing byte.
  if (!IsScalarValue(character) || TrailingBytes(character) != trailing) return kReplacementCharacter;
  // Moved only on success, so after a bad sequence the byte behind the lead is read by itself.
  offset += trailing;
  return character;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += NextCodePoint(text, offset);
  return characters;
}

std::string EncodeUtf8(char32_t character) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  if (!IsScalarValue(character)) character = kReplacementCharacter;
  std::size_t trailing = TrailingBytes(character);
  // 0x20AC has two trailing bytes: 0xE0 | 2 gives E2, then 82 and AC follow.
  std::string bytes(1, static_cast<char>(kLeadMarks[trailing] | character >> (6 * trailing)));
  while (trailing-- > 0) bytes += static_cast<char>(0x80 | (character >> (6 * trailing) & 0x3F));
  return bytes;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) text += EncodeUtf8(character);
  return text;
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t length = 0;
  // A bad byte counts as one character, just as DecodeUtf8 yields one for it.
  for (std::size_t offset = 0; offset < text.size(); ++length) NextCodePoint(text, offset);
  return length;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  // Stops only between characters: the first 2 of "a", 0x20AC, "b" take 1 + 3 = 4 bytes.
  for (; count > 0 && offset < text.size(); --count) NextCodePoint(text, offset);
  return text.substr(0, offset);
}

}  // namespace core
