/*
 * Turns languages into their setting names and back, and maps a system locale to one of them. The
 * names come from one table that both directions search. Text that is no known name gives none,
 * whereas an unknown locale gives English.
 */
#include "framework/localization/Language.h"

#include <array>
#include <string>
#include <utility>

#include "core/Text.h"

namespace framework {
namespace {

constexpr std::array<std::pair<Language, std::string_view>, 9> kNames{{
    {Language::English, "English"},
    {Language::PortugueseBrazil, "PortugueseBrazil"},
    {Language::PortuguesePortugal, "PortuguesePortugal"},
    {Language::Indonesian, "Indonesian"},
    {Language::Spanish, "Spanish"},
    {Language::Vietnamese, "Vietnamese"},
    {Language::Thai, "Thai"},
    {Language::ChineseSimplified, "ChineseSimplified"},
    {Language::ChineseTraditional, "ChineseTraditional"},
}};

}  // namespace

std::string_view LanguageName(Language language) {
  for (const auto& [value, name] : kNames) {
    if (value == language) return name;
  }
  return "English";
}

// The match is exact, including case: "english" gives none.
std::optional<Language> ParseLanguage(std::string_view name) {
  for (const auto& [value, known] : kNames) {
    if (known == name) return value;
  }
  return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
  // "pt_BR.UTF-8@euro": the language, then the region; the encoding and the variant do not matter.
  const std::string name = core::ToLower(locale.substr(0, locale.find_first_of(".@")));
  // "pt_BR.UTF-8" has become "pt_br" by now, which splits into "pt" and "br" and gives
  // PortugueseBrazil. A hyphen separates as well.
  const std::string language = name.substr(0, name.find_first_of("_-"));
  // Without a region, as in "pt", the start would lie past the end of the name and substr would
  // throw, hence the size check.
  const std::string region = language.size() < name.size() ? name.substr(language.size() + 1) : "";
  // A bare "pt" counts as Brazilian; only the region "pt" selects Portugal.
  if (language == "pt") return region == "pt" ? Language::PortuguesePortugal : Language::PortugueseBrazil;
  // "in" is the older code for Indonesian, which some systems still report.
  if (language == "id" || language == "in") return Language::Indonesian;
  if (language == "es") return Language::Spanish;
  if (language == "vi") return Language::Vietnamese;
  if (language == "th") return Language::Thai;
  if (language == "zh") {
    // Taiwan, Hong Kong, Macau or the script name select traditional characters; a bare "zh" is
    // simplified.
    const bool traditional = region == "tw" || region == "hk" || region == "mo" || region == "hant";
    return traditional ? Language::ChineseTraditional : Language::ChineseSimplified;
  }
  return Language::English;
}

}  // namespace framework
