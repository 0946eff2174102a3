// Splitting, trimming and parsing of plain text, and UTF-8 by character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

/// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
/// What stands before and after the first separator; without one, the text and "".
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// A view into `text` without the given characters at either end.
std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n\f\v");
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// These three know ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text must be the number; a sign and spaces around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite numbers with a '.', whatever the culture.
std::optional<double> ParseDouble(std::string_view text);

/// Stands for a byte that is not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Reads the character at `offset`, which must be inside the text, and moves `offset` past it.
char32_t NextCodePoint(std::string_view text, std::size_t& offset);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t character);
std::string EncodeUtf8(std::u32string_view characters);
std::size_t Utf8Length(std::string_view text);
/// A view of the first `count` characters, or of all when there are fewer.
std::string_view Utf8Prefix(std::string_view text, std::size_t count);

}  // namespace core
