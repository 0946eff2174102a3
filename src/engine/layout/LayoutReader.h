// Expands a layout file's pieces, styles and repeats into plain nodes (docs/layouts.md).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/layout/ObjectTemplate.h"
#include "engine/layout/Substitution.h"
#include "engine/layout/XmlFile.h"

namespace engine {

class AssetSource;

// Keeps parsed kit files and styles between calls of Read, so a changed file is seen only by a new
// reader. The source is held by reference and must outlive it.
class LayoutReader {
 public:
  explicit LayoutReader(const AssetSource& source) : m_Source(source) {}

  /// Throws AssetError.
  LayoutNode Read(const XmlFile& file);

 private:
  using Attributes = std::vector<LayoutAttribute>;
  using Styles = std::map<std::string, Attributes, std::less<>>;

  /// What a Use holds, waiting for the Slot of its piece.
  struct Content {
    // Only the components and children are filled; the object part stays empty.
    LayoutNode node;
    // Still false after the piece is expanded if no Slot was met.
    bool placed = false;
  };

  // The surroundings of the element being read. A piece gets a new one, so the parameters of its
  // user are not visible inside it.
  struct Context {
    const XmlFile& file;
    Parameters parameters;
    Content* content = nullptr;
    // Empty outside pieces, else ", used at file:line" for the chain of uses.
    std::string usedAt;

    std::string Place(pugi::xml_node element) const { return file.Place(element) + usedAt; }
    [[noreturn]] void Fail(pugi::xml_node element, std::string_view problem) const;
  };

  void ReadChildren(pugi::xml_node element, const Context& context, LayoutNode& parent, int depth);
  void ReadRepeat(pugi::xml_node element, const Context& context, LayoutNode& parent, int depth);
  LayoutNode ReadObject(pugi::xml_node element, const Context& context, const Attributes& overrides,
                        int depth);
  LayoutNode ReadUse(pugi::xml_node element, const Context& context, Attributes attributes, int depth);
  LayoutElement ReadAdd(pugi::xml_node element, const Context& context);

  static Attributes ReadAttributes(pugi::xml_node element, const Context& context);
  static Attributes ApplyStyles(Attributes own, const Styles& styles, pugi::xml_node element,
                                const Context& context);
  const Styles& GetStyles();
  const XmlFile& KitFile(const std::string& name);

  const AssetSource& m_Source;
  // A map, because contexts hold references to its files while further ones are added.
  std::map<std::string, XmlFile> m_KitFiles;
  // Unset until first needed; an empty map means that there are no styles.
  std::optional<Styles> m_Styles;
  int m_ElementsRead = 0;
};

}  // namespace engine
