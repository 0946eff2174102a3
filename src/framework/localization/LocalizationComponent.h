// The current language and its strings by key.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Format.h"
#include "framework/FrameworkComponent.h"
#include "framework/localization/Language.h"
#include "framework/resource/AssetEvents.h"

namespace framework {

struct DictionaryLoaded final : AssetEvent<DictionaryLoaded> {};
struct DictionaryLoadFailed final : AssetFailureEvent<DictionaryLoadFailed> {};

class LocalizationComponent final : public FrameworkComponent {
 public:
  /// Starts in the device's language.
  LocalizationComponent();

  Language GetLanguage() const { return m_Language; }
  /// The strings stay as they are until the language's dictionary is read.
  void SetLanguage(Language language);

  /// The two letters by which the backend knows the language.
  const std::string& LanguageAcronym() const { return m_LanguageAcronym; }
  void InitCurrentLanguageAcronym();

  /// DictionaryLoaded or DictionaryLoadFailed follows in a later frame.
  void ReadData(const std::string& assetName, int priority, UserData userData = {});
  /// Adds the current language's strings of a dictionary file, over those that are there.
  bool ParseData(std::string_view xml);
  /// False for an empty key.
  bool AddRawString(std::string key, std::string value);

  bool HasString(std::string_view key) const { return m_Strings.contains(key); }
  /// "<NoKey>" and the key when there is none.
  std::string GetString(std::string_view key) const;

  /// The string as a composite format, filled in the device's culture.
  template <class First, class... Rest>
  std::string GetString(std::string_view key, const First& first, const Rest&... rest) const {
    return core::Format(GetString(key), first, rest...);
  }

 private:
  Language m_Language = Language::English;
  std::string m_LanguageAcronym;
  std::map<std::string, std::string, std::less<>> m_Strings;
};

}  // namespace framework
