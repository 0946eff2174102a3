// A parsed XML asset that can say on which line an element stands. For the engine's own readers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace engine {

class XmlFile {
 public:
  /// Throws AssetError with the line of a syntax error.
  XmlFile(std::string name, std::string_view text);

  pugi::xml_node Root() const { return m_Document.document_element(); }

  /// "name:line"
  std::string Place(pugi::xml_node element) const { return PlaceAt(element.offset_debug()); }

 private:
  std::string PlaceAt(std::ptrdiff_t offset) const;

  std::string m_Name;
  std::vector<std::ptrdiff_t> m_LineEnds;
  pugi::xml_document m_Document;
};

}  // namespace engine
