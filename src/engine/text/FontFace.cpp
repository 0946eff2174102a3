#include "engine/text/FontFace.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>
#include <fmt/core.h>

#include "core/Text.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

/// Measures are taken this large, unhinted, so that whole pixels cost no precision.
constexpr int kMeasurePixels = 1000;
/// Surrounds a character when its kerning is measured; its straight sides kern with nothing.
constexpr char32_t kFrame = U'H';

std::uint64_t PairKey(char32_t left, char32_t right) {
  return (static_cast<std::uint64_t>(left) << 32) | right;
}

std::uint64_t GlyphKey(char32_t character, int pixels, int outline) {
  // Code points take 21 bits, sizes 24 and outlines 19.
  return static_cast<std::uint64_t>(character) | (static_cast<std::uint64_t>(pixels & 0xFFFFFF) << 21) |
         (static_cast<std::uint64_t>(outline & 0x7FFFF) << 45);
}

/// The font library opens and closes faces one at a time; faces of their own are used on any thread.
std::mutex& LibraryMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

/// A font at the size and outline of the glyph at hand.
struct FontFace::RasterFont {
  FontPointer font;
  int pixels = 0;
  int outline = 0;

  void Set(int newPixels, int newOutline) {
    if (newPixels != pixels) TTF_SetFontSize(font.get(), newPixels);
    if (newOutline != outline) TTF_SetFontOutline(font.get(), newOutline);
    pixels = newPixels;
    outline = newOutline;
  }
};

/// Lends a font for drawing glyphs to the thread at hand, and takes it back: glyphs of one face are drawn
/// side by side, each thread on a font of its own.
class FontFace::Drawer {
 public:
  explicit Drawer(const FontFace& face) : m_Face(face) {
    {
      const std::scoped_lock lock(face.m_Mutex);
      if (!face.m_IdleDrawers.empty()) {
        m_Font = std::move(face.m_IdleDrawers.back());
        face.m_IdleDrawers.pop_back();
        return;
      }
    }
    m_Font = std::make_unique<RasterFont>(RasterFont{face.Open(kMeasurePixels), kMeasurePixels, 0});
    TTF_SetFontHinting(m_Font->font.get(), TTF_HINTING_LIGHT);
  }
  ~Drawer() {
    const std::scoped_lock lock(m_Face.m_Mutex);
    m_Face.m_IdleDrawers.push_back(std::move(m_Font));
  }
  Drawer(const Drawer&) = delete;
  Drawer& operator=(const Drawer&) = delete;

  RasterFont& Font() const { return *m_Font; }

 private:
  const FontFace& m_Face;
  std::unique_ptr<RasterFont> m_Font;
};

class FontFace::GlyphPicture final : public Picture {
 public:
  GlyphPicture(const FontFace& face, char32_t character, int pixels, int outline, PixelRect area, int originX,
               int originY)
      : m_Face(face),
        m_Character(character),
        m_Pixels(pixels),
        m_Outline(outline),
        m_Area(area),
        m_OriginX(originX),
        m_OriginY(originY) {}

  Bitmap Pixels() const override {
    Bitmap bitmap(m_Area.width, m_Area.height);
    const Drawer drawer(m_Face);
    RasterFont& raster = drawer.Font();
    raster.Set(m_Pixels, m_Outline);
    SDL_Surface* drawn =
        TTF_RenderGlyph32_Blended(raster.font.get(), m_Character, SDL_Color{255, 255, 255, 255});
    if (!drawn) {
      throw AssetError(fmt::format("{0}: the glyph U+{1:04X} cannot be drawn: {2}", m_Face.m_Path,
                                   static_cast<std::uint32_t>(m_Character), TTF_GetError()));
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (!surface) throw AssetError(fmt::format("{0}: {1}", m_Face.m_Path, SDL_GetError()));
    SDL_LockSurface(surface);
    // The surface has its pen at (m_OriginX, m_OriginY), top down; the area is measured from the pen, y up.
    for (int row = 0; row < m_Area.height; ++row) {
      const int y = m_OriginY - (m_Area.y + m_Area.height) + row;
      if (y < 0 || y >= surface->h) continue;
      const auto* source =
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
      Pixel* target = bitmap.Row(row);
      for (int column = 0; column < m_Area.width; ++column) {
        const int x = m_OriginX + m_Area.x + column;
        if (x < 0 || x >= surface->w) continue;
        // White on clear, premultiplied: every channel equals the coverage.
        const std::uint32_t alpha = source[x] >> 24;
        target[column] = alpha << 24 | alpha << 16 | alpha << 8 | alpha;
      }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return bitmap;
  }

 private:
  const FontFace& m_Face;
  char32_t m_Character;
  int m_Pixels;
  int m_Outline;
  PixelRect m_Area;  ///< From the pen, y up: x and y are its left and bottom.
  int m_OriginX;
  int m_OriginY;
};

struct FontFace::Entry {
  Glyph glyph;
  std::unique_ptr<GlyphPicture> picture;
};

void FontFace::CloseFont::operator()(Font* font) const {
  const std::scoped_lock lock(LibraryMutex());
  TTF_CloseFont(font);
}

FontFace::Library::Library(const std::string& path) {
  const std::scoped_lock lock(LibraryMutex());
  if (TTF_Init() != 0) throw AssetError(fmt::format("{0}: fonts cannot be read: {1}", path, TTF_GetError()));
}

FontFace::Library::~Library() {
  const std::scoped_lock lock(LibraryMutex());
  TTF_Quit();
}

FontFace::FontFace(std::string path, std::string bytes) : m_Path(std::move(path)), m_Bytes(std::move(bytes)) {
  if (TTF_Init() != 0)
    throw AssetError(fmt::format("{0}: fonts cannot be read: {1}", m_Path, TTF_GetError()));
  m_Measure = Open(kMeasurePixels);
  TTF_SetFontHinting(m_Measure.get(), TTF_HINTING_NONE);
  m_Ascent = static_cast<float>(TTF_FontAscent(m_Measure.get())) / kMeasurePixels;
  m_Descent = static_cast<float>(TTF_FontDescent(m_Measure.get())) / kMeasurePixels;

  // Halfway between the middles of the capitals and of the small letters.
  const auto heightOf = [this](char32_t character) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!TTF_GlyphIsProvided32(m_Measure.get(), character) ||
        TTF_GlyphMetrics32(m_Measure.get(), character, &minX, &maxX, &minY, &maxY, &advance) != 0) {
      return (m_Ascent + m_Descent) * kMeasurePixels;
    }
    return static_cast<float>(maxY);
  };
  m_Middle = (heightOf(U'H') + heightOf(U'x')) / 4 / kMeasurePixels;
}

FontFace::~FontFace() = default;

FontFace::FontPointer FontFace::Open(int pixels) const {
  SDL_RWops* bytes = SDL_RWFromConstMem(m_Bytes.data(), static_cast<int>(m_Bytes.size()));
  FontPointer font;
  {
    const std::scoped_lock lock(LibraryMutex());
    font.reset(bytes ? TTF_OpenFontRW(bytes, 1, pixels) : nullptr);
  }
  if (!font) throw AssetError(fmt::format("{0}: this is not a font: {1}", m_Path, TTF_GetError()));
  return font;
}

FontFace::RasterFont& FontFace::Raster() const {
  if (!m_Raster) {
    m_Raster = std::make_unique<RasterFont>(RasterFont{Open(kMeasurePixels), kMeasurePixels, 0});
    TTF_SetFontHinting(m_Raster->font.get(), TTF_HINTING_LIGHT);
  }
  return *m_Raster;
}

int FontFace::RunWidth(const std::u32string& run) const {
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(m_Measure.get(), core::EncodeUtf8(run).c_str(), &width, &height);
  return width;
}

float FontFace::Advance(char32_t character) const {
  const std::scoped_lock lock(m_Mutex);
  const auto found = m_Advances.find(character);
  if (found != m_Advances.end()) return found->second;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  TTF_GlyphMetrics32(m_Measure.get(), character, &minX, &maxX, &minY, &maxY, &advance);
  const float result = static_cast<float>(advance) / kMeasurePixels;
  m_Advances.emplace(character, result);
  return result;
}

float FontFace::Kerning(char32_t left, char32_t right) const {
  const std::scoped_lock lock(m_Mutex);
  const std::uint64_t key = PairKey(left, right);
  const auto found = m_Kernings.find(key);
  if (found != m_Kernings.end()) return found->second;

  // The shaper kerns whole runs only. Framing both characters keeps their ink inside the measured width, so
  // that the difference of the runs is the kerning of the pair alone.
  const auto framed = [this](char32_t character) {
    const auto width = m_FramedWidths.find(character);
    if (width != m_FramedWidths.end()) return width->second;
    return m_FramedWidths.emplace(character, RunWidth({kFrame, character, kFrame})).first->second;
  };
  const int pair = RunWidth({kFrame, left, right, kFrame});
  const int frames = RunWidth({kFrame, kFrame});
  const float result = static_cast<float>(pair - framed(left) - framed(right) + frames) / kMeasurePixels;
  m_Kernings.emplace(key, result);
  return result;
}

bool FontFace::HasGlyph(char32_t character) const {
  const std::scoped_lock lock(m_Mutex);
  return TTF_GlyphIsProvided32(m_Measure.get(), character) != 0;
}

const Glyph& FontFace::GetGlyph(char32_t character, int pixels, int outline) const {
  pixels = std::clamp(pixels, 1, 0xFFFFFF);
  outline = std::clamp(outline, 0, 0x7FFFF);
  const std::scoped_lock lock(m_Mutex);
  std::unique_ptr<Entry>& entry = m_Glyphs[GlyphKey(character, pixels, outline)];
  if (entry) return entry->glyph;
  entry = std::make_unique<Entry>();

  RasterFont& raster = Raster();
  raster.Set(pixels, 0);
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(raster.font.get(), character, &minX, &maxX, &minY, &maxY, &advance) != 0 ||
      maxX <= minX || maxY <= minY) {
    return entry->glyph;
  }
  // A pixel more on each side holds the smoothing that spills past the measured box.
  const int rim = outline + 1;
  const PixelRect area{minX - rim, minY - rim, maxX - minX + 2 * rim, maxY - minY + 2 * rim};
  // Where the renderer puts the pen: past any ink left of it, on the baseline, both moved by the outline.
  const int originX = std::max(0, -minX) + outline;
  const int originY = TTF_FontAscent(raster.font.get()) + outline;
  entry->picture = std::make_unique<GlyphPicture>(*this, character, pixels, outline, area, originX, originY);
  entry->glyph.picture = entry->picture.get();
  entry->glyph.box = {{static_cast<float>(area.x), static_cast<float>(area.y)},
                      {static_cast<float>(area.x + area.width), static_cast<float>(area.y + area.height)}};
  return entry->glyph;
}

}  // namespace engine
