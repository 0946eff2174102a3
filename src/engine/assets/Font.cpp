/*
 * Builds a font from its JSON file: it parses the file, works out the paths of the two faces, then
 * reads both through the same asset source. Any failure leaves the constructor as an exception, so
 * a Font that exists has both faces.
 */
#include "engine/assets/Font.h"

#include <fmt/core.h>

#include "core/Json.h"
#include "engine/assets/AssetSource.h"
#include "engine/text/FontFace.h"

namespace engine {
namespace {

/// The asset path of a face file beside the font.
std::string FacePath(const std::string& path, const core::Json& file, std::string_view weight) {
  const core::Json* name = file.Find(weight);
  // A slash is refused so that the face stays in the font's own folder.
  if (!name || !name->IsString() || name->AsString().empty() ||
      name->AsString().find('/') != std::string::npos) {
    throw AssetError(fmt::format("{0}: \"{1}\" must name a face file beside the font.", path, weight));
  }
  const std::size_t folderEnd = path.rfind('/');
  // The slash is kept: "Fonts/Main.font" with the name "a.ttf" gives "Fonts/a.ttf".
  return folderEnd == std::string::npos ? name->AsString() : path.substr(0, folderEnd + 1) + name->AsString();
}

}  // namespace

Font::Font(const AssetSource& source, std::string path) : m_Path(std::move(path)) {
  core::Json file;
  try {
    file = core::Json::Parse(source.Read(m_Path));
  } catch (const core::JsonError& error) {
    // Turned into an AssetError, which is what callers catch; one thrown by Read() passes through
    // as it is.
    throw AssetError(fmt::format("{0}: {1}", m_Path, error.what()));
  }
  if (!file.IsObject()) throw AssetError(fmt::format("{0}: a font is a JSON object.", m_Path));
  const std::string regular = FacePath(m_Path, file, "regular");
  const std::string bold = FacePath(m_Path, file, "bold");
  m_Regular = std::make_unique<FontFace>(regular, source.Read(regular));
  m_Bold = std::make_unique<FontFace>(bold, source.Read(bold));
}

// Defined here because the header only declares FontFace, and unique_ptr needs the full type to
// delete it.
Font::~Font() = default;

}  // namespace engine
