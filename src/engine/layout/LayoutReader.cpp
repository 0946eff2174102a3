/*
 * Walks an XML tree recursively and returns plain LayoutNodes. ReadObject reads one object and has
 * ReadChildren read what it holds; ReadChildren handles Add, Repeat and Slot and sends other tags
 * back to ReadObject, which hands a Use to ReadUse. A Context travels down with the file, the
 * parameters in force and the content waiting for a Slot; inner scopes make their own Context and
 * leave the outer one's parameters alone. Kit files and styles are read on first need and stay in
 * the reader for later calls.
 */
#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include <fmt/core.h>

#include "engine/assets/AssetSource.h"
#include "engine/layout/Instantiation.h"

namespace engine {
namespace {

// A piece that uses itself, or a runaway repeat, ends in an error instead of exhausting the memory.
constexpr int kDeepestNesting = 64;
// Counts calls of ReadChildren, so the rounds of a Repeat and the contents of pieces count too,
// even when they add no object.
constexpr int kMostElements = 20000;

std::string KitPath(std::string_view name) {
  return fmt::format("Assets/Game/UI/Kit/{0}.layout", name);
}

/// Removes the attribute and answers its value, or the empty text.
std::string Extract(std::vector<LayoutAttribute>& attributes, std::string_view name) {
  const auto found =
      std::find_if(attributes.begin(), attributes.end(), [&](const auto& a) { return a.name == name; });
  // Callers can't tell an absent attribute from an empty one; ReadAttributes drops empty values,
  // so both mean "not given".
  if (found == attributes.end()) return {};
  std::string value = std::move(found->value);
  attributes.erase(found);
  return value;
}

// The top wins, and its attributes move to the end: {a=1, b=2} under {a=3} gives {b=2, a=3}. The
// two lists must be different objects, since base changes while top is walked.
void Overlay(std::vector<LayoutAttribute>& base, const std::vector<LayoutAttribute>& top) {
  for (const LayoutAttribute& attribute : top) {
    Extract(base, attribute.name);
    base.push_back(attribute);
  }
}

void AppendContent(LayoutNode& parent, const LayoutNode& content) {
  parent.components.insert(parent.components.end(), content.components.begin(), content.components.end());
  parent.children.insert(parent.children.end(), content.children.begin(), content.children.end());
}

// The whole text must be a number that fits an int: "", "+3", "3x" and "99999999999" all give
// nullopt.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void LayoutReader::Context::Fail(pugi::xml_node element, std::string_view problem) const {
  throw AssetError(fmt::format("{0}: {1}.", Place(element), problem));
}

LayoutNode LayoutReader::Read(const XmlFile& file) {
  m_ElementsRead = 0;
  // The outermost file has no parameters and no content, so a Slot in it fails.
  return ReadObject(file.Root(), Context{file}, {}, 0);
}

void LayoutReader::ReadChildren(pugi::xml_node element, const Context& context, LayoutNode& parent,
                                int depth) {
  // Objects, repeats and the roots of pieces each add one level, so a piece that uses itself
  // arrives here sooner or later.
  if (depth > kDeepestNesting) context.Fail(element, "the layout nests too deeply");
  if (++m_ElementsRead > kMostElements) context.Fail(element, "the layout has too many objects");

  for (const pugi::xml_node child : element.children()) {
    // The parser drops XML comments and whitespace between elements, so what is left here is real
    // text or CDATA.
    if (child.type() != pugi::node_element) context.Fail(element, "text stands between the elements");
    const std::string_view tag = child.name();
    if (tag == "Add") {
      parent.components.push_back(ReadAdd(child, context));
    } else if (tag == "Repeat") {
      ReadRepeat(child, context, parent, depth + 1);
    } else if (tag == "Slot") {
      // The exchange marks the content as placed and answers whether it already was, so a second
      // Slot fails, as does one Slot met in two rounds of a Repeat.
      if (!context.content || std::exchange(context.content->placed, true)) {
        context.Fail(child, "only a piece has a Slot, and only one");
      }
      AppendContent(parent, context.content->node);
    } else {
      parent.children.push_back(ReadObject(child, context, {}, depth + 1));
    }
  }
}

void LayoutReader::ReadRepeat(pugi::xml_node element, const Context& context, LayoutNode& parent, int depth) {
  Attributes attributes{{"var", "i"}, {"from", "0"}};
  Overlay(attributes, ReadAttributes(element, context));
  const std::string variable = Extract(attributes, "var");
  const auto from = ParseInt(Extract(attributes, "from"));
  const auto count = ParseInt(Extract(attributes, "count"));
  // An attribute left over after the three extractions is an error, so a misspelt one is reported.
  // A count of zero or less is accepted and adds nothing.
  if (!from || !count || !attributes.empty())
    context.Fail(element, "Repeat takes a count, and may take var and from");

  // The copy lets the variable hide an outer parameter of the same name inside the Repeat only;
  // both contexts still point to the same content.
  Context round = context;
  for (int i = 0; i < *count; ++i) {
    // Added in 64 bits, because from + i may pass the range of int. With from 5 and count 3 the
    // values are "5", "6" and "7".
    round.parameters[variable] = std::to_string(std::int64_t{*from} + i);
    ReadChildren(element, round, parent, depth);
  }
}

LayoutNode LayoutReader::ReadObject(pugi::xml_node element, const Context& context,
                                    const Attributes& overrides, int depth) {
  Attributes attributes = ReadAttributes(element, context);
  // Overrides go in before the styles are applied, so a style given at the Use replaces the one
  // that the piece's root names.
  Overlay(attributes, overrides);
  const std::string tag = element.name();
  if (tag == "Use") return ReadUse(element, context, std::move(attributes), depth);

  const bool plain = tag == "Node";
  LayoutNode node{{tag, context.Place(element)}};
  // Copied while there are no attributes yet: the component shares the tag and place, and the loop
  // below splits the attributes between the two.
  LayoutElement component = node.object;
  for (LayoutAttribute& attribute : ApplyStyles(std::move(attributes), GetStyles(), element, context)) {
    LayoutElement& owner =
        plain || Instantiation::IsObjectAttribute(attribute.name) ? node.object : component;
    owner.attributes.push_back(std::move(attribute));
  }
  // Must come before ReadChildren, so that the tag's own component precedes those from Add.
  if (!plain) node.components.push_back(std::move(component));
  ReadChildren(element, context, node, depth);
  return node;
}

LayoutNode LayoutReader::ReadUse(pugi::xml_node element, const Context& context, Attributes attributes,
                                 int depth) {
  const std::string name = Extract(attributes, "piece");
  if (!m_KitFiles.contains(name) && !m_Source.Exists(KitPath(name))) {
    context.Fail(element, fmt::format("there is no piece '{0}'", name));
  }
  Content content;
  // Read in the user's context, before the piece is entered: its "${...}" see the user's
  // parameters, and a Slot in it belongs to the piece around the Use.
  ReadChildren(element, context, content.node, depth);

  const XmlFile& file = KitFile(name);
  // Place already carries the outer uses, so nested pieces give a chain of places in an error.
  Context inside{file, {}, &content, ", used at " + context.Place(element)};
  const pugi::xml_node piece = file.Root();
  if (std::string_view(piece.name()) != "Piece" || !piece.first_child() ||
      piece.first_child() != piece.last_child()) {
    inside.Fail(piece, "a piece is a Piece element around one object");
  }
  // The attributes of Piece declare its parameters and their defaults. Those given are taken out,
  // and the rest override the root object: for a Piece with size="10", a Use with size="20" x="5"
  // sets the parameter size to 20 and passes x on.
  for (const pugi::xml_attribute parameter : piece.attributes()) {
    const std::string given = Extract(attributes, parameter.name());
    inside.parameters[parameter.name()] = given.empty() ? parameter.value() : given;
  }

  LayoutNode node = ReadObject(piece.first_child(), inside, attributes, depth + 1);
  // Without a Slot, the content follows the root object's own components and children.
  if (!content.placed) AppendContent(node, content.node);
  return node;
}

LayoutElement LayoutReader::ReadAdd(pugi::xml_node element, const Context& context) {
  Attributes attributes = ApplyStyles(ReadAttributes(element, context), GetStyles(), element, context);
  // Taken after the styles are applied, so a style may supply the type.
  std::string type = Extract(attributes, "type");
  if (type.empty() || element.first_child()) context.Fail(element, "Add takes a type and holds no elements");
  return {std::move(type), context.Place(element), std::move(attributes)};
}

LayoutReader::Attributes LayoutReader::ReadAttributes(pugi::xml_node element, const Context& context) {
  Attributes attributes;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    try {
      std::string value = Substitute(attribute.value(), context.parameters);
      // Dropping empty results lets a default or a style show through where a piece passes on an
      // unset parameter.
      if (!value.empty()) attributes.push_back({attribute.name(), std::move(value)});
    } catch (const std::invalid_argument& error) {
      context.Fail(element, error.what());
    }
  }
  return attributes;
}

LayoutReader::Attributes LayoutReader::ApplyStyles(Attributes own, const Styles& styles,
                                                   pugi::xml_node element, const Context& context) {
  const std::string list = Extract(own, "style");
  if (list.empty()) return own;

  Attributes attributes;
  std::istringstream names(list);
  for (std::string name; names >> name;) {
    const auto style = styles.find(name);
    if (style == styles.end()) context.Fail(element, fmt::format("there is no style '{0}'", name));
    Overlay(attributes, style->second);
  }
  // Flagged before the element's own attributes are laid on top, so those stay strict. With
  // style="a b", b wins over a, and the element's own value wins over both.
  for (LayoutAttribute& attribute : attributes) attribute.optional = true;
  Overlay(attributes, own);
  return attributes;
}

const LayoutReader::Styles& LayoutReader::GetStyles() {
  if (m_Styles) return *m_Styles;

  Styles styles;
  if (m_Source.Exists(KitPath("Styles"))) {
    const Context context{KitFile("Styles")};
    for (const pugi::xml_node element : context.file.Root().children()) {
      // Looks only among the styles read so far, so a style can build on those above it but not on
      // later ones.
      Attributes attributes = ApplyStyles(ReadAttributes(element, context), styles, element, context);
      const std::string name = Extract(attributes, "name");
      if (name.empty() || !styles.emplace(name, std::move(attributes)).second) {
        context.Fail(element, "a style needs a name of its own");
      }
    }
  }
  // Stored only once complete; after an error the next call starts again.
  return m_Styles.emplace(std::move(styles));
}

const XmlFile& LayoutReader::KitFile(const std::string& name) {
  if (const auto found = m_KitFiles.find(name); found != m_KitFiles.end()) return found->second;
  const std::string path = KitPath(name);
  return m_KitFiles.try_emplace(name, path, m_Source.Read(path)).first->second;
}

}  // namespace engine
