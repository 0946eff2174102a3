/*
 * Walks the XML of a dictionary file and hands the entries of one language to
 * LocalizationComponent::AddRawString. Faults in the document are thrown inside ParseData and
 * caught there, so they reach the caller as a warning and false.
 */
#include "framework/localization/XmlLocalizationHelper.h"

#include <stdexcept>
#include <string>

#include <pugixml.hpp>

#include "core/Log.h"
#include "framework/localization/LocalizationComponent.h"

namespace framework {

bool XmlLocalizationHelper::ParseData(LocalizationComponent& localization, std::string_view xml) {
  try {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) throw std::runtime_error(parsed.description());
    const pugi::xml_node root = document.child("Dictionaries");
    if (!root) throw std::runtime_error("there is no element 'Dictionaries'");

    const std::string_view language = LanguageName(localization.GetLanguage());
    // Several Dictionary elements may name the same language; their strings are added in document
    // order.
    for (const pugi::xml_node dictionary : root.children("Dictionary")) {
      // pugixml reads a missing Language attribute as "", so it is compared like any other value
      // and is not a fault.
      if (language != dictionary.attribute("Language").value()) continue;
      for (const pugi::xml_node entry : dictionary.children("String")) {
        const pugi::xml_attribute key = entry.attribute("Key");
        const pugi::xml_attribute value = entry.attribute("Value");
        // This asks whether the attributes exist, not whether they hold text: Value="" passes, a
        // String without Value throws.
        if (!key || !value) {
          throw std::runtime_error(
              fmt::format("a String at offset {0} lacks its Key or Value", entry.offset_debug()));
        }
        if (!localization.AddRawString(key.value(), value.value())) {
          core::Log::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.",
                             key.value());
          return false;
        }
      }
    }
    return true;
  } catch (const std::exception& exception) {
    core::Log::Warning("Can not parse dictionary data with exception '{0}'.", exception.what());
    return false;
  }
}

}  // namespace framework
