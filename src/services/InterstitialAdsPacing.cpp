/*
 * Reads the increment text into a table and computes the counter's next value. Parse cuts the text
 * at ";" and each part at ":", then has Integer convert the first two pieces. It writes straight
 * into the caller's table, so nodes the text leaves out keep their earlier increments.
 */
#include "services/InterstitialAdsPacing.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"

namespace services {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Keeps empty pieces and returns at least one, which is why Parse may read pieces[0] unchecked.
// "2:30;" gives "2:30" and "". The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<int> Integer(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars takes a minus sign but no plus, so "+5" needs this.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "30x" is refused, and so is a number too large for int.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

bool InterstitialAdsPacing::Parse(std::string_view text, Table& table) {
  std::vector<std::string_view> parts;
  for (const std::string_view part : Split(text, ';')) {
    if (!Trimmed(part).empty()) parts.push_back(part);
  }
  if (parts.empty()) {
    core::Log::Warning("InterstitialAdsManager.ParseNodeConfig: Config is invalid.");
    return false;
  }
  for (const std::string_view part : parts) {
    const std::vector<std::string_view> pieces = Split(part, ':');
    const std::optional<int> type = Integer(pieces[0]);
    const std::optional<int> increment = pieces.size() > 1 ? Integer(pieces[1]) : std::nullopt;
    if (!type || !increment) {
      core::Log::Warning("InterstitialAdsManager.ParseNodeConfig: skipped the part '{0}'.", Trimmed(part));
      continue;
    }
    // The last part wins: "2:30;2:10" leaves 10 for node 2.
    table[*type] = *increment;
  }
  // True even if each part was skipped, as for "abc".
  return true;
}

int InterstitialAdsPacing::Step(int progress, int increment) {
  // Added in a wider type, so an extreme increment cannot overflow before the clamp: 90 + 30 gives
  // 100, and 10 - 20 gives 0.
  const long long next = static_cast<long long>(progress) + increment;
  return static_cast<int>(std::clamp<long long>(next, kMinProgress, kFullProgress));
}

}  // namespace services
