// One face of a font file, at any size. Its measures are in font sizes, so that layout needs no pixels; its
// glyphs are pictures drawn for one size in pixels, white on clear, for the mesh to colour.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/render/Picture.h"

// The font library's own type, declared here so that its header stays out of ours.
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// Where a glyph's picture goes.
struct Glyph {
  const Picture* picture = nullptr;  ///< Null for a glyph with nothing to draw, as a space.
  /// In pixels from the pen on the baseline, y up; the picture covers it exactly.
  Rect box;
};

class FontFace {
 public:
  /// Throws AssetError, naming `path`, when the bytes are not a font.
  FontFace(std::string path, std::string bytes);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& Path() const { return m_Path; }

  // The measures, in font sizes.
  float Ascent() const { return m_Ascent; }
  /// Below the baseline, so negative.
  float Descent() const { return m_Descent; }
  /// The height above the baseline that looks like the middle of a line of mixed letters.
  float Middle() const { return m_Middle; }
  float Advance(char32_t character) const;
  /// What to add to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right) const;
  bool HasGlyph(char32_t character) const;

  /// The glyph at `pixels` pixels to the font size, with a rim of `outline` pixels for the outline drawn
  /// behind the text. The face keeps it; its pixels are drawn only when the picture is first asked for them.
  const Glyph& GetGlyph(char32_t character, int pixels, int outline = 0) const;

 private:
  class GlyphPicture;
  class Drawer;
  struct Entry;
  struct RasterFont;

  using Font = _TTF_Font;
  struct CloseFont {
    void operator()(Font* font) const;
  };
  using FontPointer = std::unique_ptr<Font, CloseFont>;

  FontPointer Open(int pixels) const;
  /// Under the lock.
  RasterFont& Raster() const;
  /// The width of a short run at the measuring size, kerning included.
  int RunWidth(const std::u32string& run) const;

  /// Holds the font library open while any face lives, and past a constructor that fails.
  struct Library {
    explicit Library(const std::string& path);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
  };

  std::string m_Path;
  Library m_Library{m_Path};
  std::string m_Bytes;
  FontPointer m_Measure;
  float m_Ascent = 0;
  float m_Descent = 0;
  float m_Middle = 0;

  // Everything below is filled on demand, under the lock, so that a picture may be drawn on any thread.
  mutable std::mutex m_Mutex;
  mutable std::unordered_map<char32_t, float> m_Advances;
  mutable std::unordered_map<std::uint64_t, float> m_Kernings;
  mutable std::unordered_map<char32_t, int> m_FramedWidths;
  mutable std::unique_ptr<RasterFont> m_Raster;                    ///< Measures glyphs, under the lock.
  mutable std::vector<std::unique_ptr<RasterFont>> m_IdleDrawers;  ///< Fonts that draw glyphs, not lent now.
  mutable std::unordered_map<std::uint64_t, std::unique_ptr<Entry>> m_Glyphs;
};

}  // namespace engine
