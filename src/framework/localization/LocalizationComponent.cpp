/*
 * Holds the current language and the table of translated strings. The language starts as the
 * device's and also sets a short acronym. ReadData loads a dictionary asset, parses it into the
 * table and then reports success or failure as a queued event carrying the caller's data.
 * GetString reads the table and makes a missing key visible in its result.
 */
#include "framework/localization/LocalizationComponent.h"

#include <cstdlib>

#include "core/Log.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/XmlLocalizationHelper.h"
#include "framework/resource/ResourceComponent.h"

namespace framework {
namespace {

/// The device's language: what the program says, else the locale of the environment.
Language DeviceLanguage() {
  if (const auto& language = Framework::Options().deviceLanguage) return *language;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    // The first variable that is set and not empty decides, even if its language is not supported.
    // With LC_ALL=fr_FR and LANG=es_ES the result is English, not Spanish.
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return Language::English;
}

void FireLoadEvent(LocalizationComponent& sender, std::shared_ptr<GameEvent> event) {
  // Without an event component the outcome goes unreported, but strings that were loaded stay in
  // the table.
  if (auto* events = Framework::Find<EventComponent>()) events->Fire(&sender, std::move(event));
}

}  // namespace

LocalizationComponent::LocalizationComponent() {
  SetLanguage(DeviceLanguage());
}

// Changes the language and its acronym together, so they cannot disagree. The strings already held
// stay as they are; those of the new language have to be read separately.
void LocalizationComponent::SetLanguage(Language language) {
  m_Language = language;
  InitCurrentLanguageAcronym();
}

void LocalizationComponent::InitCurrentLanguageAcronym() {
  // The acronyms are not the locale codes: Vietnamese is "vn" and Chinese "cn", where a locale
  // says "vi" and "zh". Both forms of Portuguese share one acronym, as do both of Chinese.
  switch (m_Language) {
    case Language::PortugueseBrazil:
    case Language::PortuguesePortugal: m_LanguageAcronym = "pt"; break;
    case Language::Indonesian: m_LanguageAcronym = "id"; break;
    case Language::Spanish: m_LanguageAcronym = "es"; break;
    case Language::Vietnamese: m_LanguageAcronym = "vn"; break;
    case Language::Thai: m_LanguageAcronym = "th"; break;
    case Language::ChineseSimplified:
    case Language::ChineseTraditional: m_LanguageAcronym = "cn"; break;
    default: m_LanguageAcronym = "en"; break;
  }
}

void LocalizationComponent::ReadData(const std::string& assetName, int priority, UserData userData) {
  if (IsShutDown()) return;
  const auto succeed = [this, assetName, userData](std::shared_ptr<const std::string> text) {
    // The strings are added before the event is queued, so a handler of DictionaryLoaded can
    // already look them up.
    if (ParseData(*text)) {
      auto loaded = DictionaryLoaded::Create(userData);
      loaded->assetName = assetName;
      FireLoadEvent(*this, std::move(loaded));
      return;
    }
    // Reached when the asset arrived but its text was refused; a failed load takes the other
    // callback, with the loader's own message.
    auto failed = DictionaryLoadFailed::Create(userData);
    failed->assetName = assetName;
    failed->errorMessage = "Can not parse the dictionary.";
    FireLoadEvent(*this, std::move(failed));
  };
  const auto fail = [this, assetName, userData](const std::string& errorMessage) {
    auto failed = DictionaryLoadFailed::Create(userData);
    failed->assetName = assetName;
    failed->errorMessage = errorMessage;
    FireLoadEvent(*this, std::move(failed));
  };
  Framework::Get<ResourceComponent>().LoadAsset<std::string>(Life(), assetName, priority, succeed, fail);
}

bool LocalizationComponent::ParseData(std::string_view xml) {
  return XmlLocalizationHelper::ParseData(*this, xml);
}

bool LocalizationComponent::AddRawString(std::string key, std::string value) {
  // An empty key is refused and leaves the table unchanged.
  if (key.empty()) return false;
  // A key that exists takes the new value, so a dictionary read later overrides an earlier one.
  m_Strings.insert_or_assign(std::move(key), std::move(value));
  return true;
}

std::string LocalizationComponent::GetString(std::string_view key) const {
  const auto found = m_Strings.find(key);
  // A missing key "Menu.Start" comes back as "<NoKey>Menu.Start", so the gap shows on screen and
  // nothing throws.
  if (found == m_Strings.end()) return "<NoKey>" + std::string(key);
  return found->second;
}

}  // namespace framework
