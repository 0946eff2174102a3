/*
 * Parses XML text and turns byte offsets into line numbers by searching a sorted list of newline
 * positions.
 */
#include "engine/layout/XmlFile.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/AssetSource.h"

namespace engine {

XmlFile::XmlFile(std::string name, std::string_view text) : m_Name(std::move(name)) {
  // Must run before the parse, because a syntax error already needs its line.
  for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1)) {
    m_LineEnds.push_back(static_cast<std::ptrdiff_t>(end));
  }
  const auto result =
      m_Document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw AssetError(fmt::format("{0}: {1}.", PlaceAt(result.offset), result.description()));
}

std::string XmlFile::PlaceAt(std::ptrdiff_t offset) const {
  const auto linesBefore =
      std::lower_bound(m_LineEnds.begin(), m_LineEnds.end(), offset) - m_LineEnds.begin();
  return fmt::format("{0}:{1}", m_Name, linesBefore + 1);
}

}  // namespace engine
