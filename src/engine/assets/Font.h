// A typeface in two weights. A font file is JSON that names the two faces beside it: {"regular": ..., "bold":
// ...}.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AssetSource;
class FontFace;

class Font {
 public:
  /// Throws AssetError.
  Font(const AssetSource& source, std::string path);
  ~Font();

  const std::string& Path() const { return m_Path; }
  FontFace& Face(bool bold) const { return bold ? *m_Bold : *m_Regular; }

 private:
  std::string m_Path;
  std::unique_ptr<FontFace> m_Regular;
  std::unique_ptr<FontFace> m_Bold;
};

using FontRef = std::shared_ptr<const Font>;

}  // namespace engine
