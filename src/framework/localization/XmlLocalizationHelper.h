// Reads a dictionary file: Dictionaries / Dictionary[Language] / String[Key, Value].
#pragma once

#include <string_view>

namespace framework {

class LocalizationComponent;

class XmlLocalizationHelper {
 public:
  /// Adds the strings of the component's current language. Stops at the first fault with a warning and
  /// answers false; the strings before it stay.
  static bool ParseData(LocalizationComponent& localization, std::string_view xml);
};

}  // namespace framework
