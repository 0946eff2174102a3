// The languages that the framework tells apart, with the names that settings and dictionaries use.
#pragma once

#include <optional>
#include <string_view>

namespace framework {

enum class Language {
  English = 0,
  PortugueseBrazil = 1,
  PortuguesePortugal,
  Indonesian,
  Spanish,
  Vietnamese,
  Thai,
  ChineseSimplified,
  ChineseTraditional,
};

/// The enumerator's name: "PortugueseBrazil".
std::string_view LanguageName(Language language);
std::optional<Language> ParseLanguage(std::string_view name);

/// The language of a locale name such as "pt_BR.UTF-8"; English for all that are not listed above.
Language LanguageOfLocale(std::string_view locale);

}  // namespace framework
