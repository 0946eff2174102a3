// Fonts apart from the other assets, so that a program that never sets text links no font code.
#include "engine/assets/Assets.h"

namespace engine {

FontRef Assets::LoadFont(std::string_view assetPath) {
  const auto found = m_Fonts.find(assetPath);
  if (found != m_Fonts.end()) return found->second;
  auto font = std::make_shared<const Font>(m_Source, std::string(assetPath));
  m_Fonts.emplace(std::string(assetPath), font);
  return font;
}

}  // namespace engine
