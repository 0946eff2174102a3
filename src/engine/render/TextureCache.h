// Packs the pictures that are drawn onto shared atlas pages, so that a frame of sprites and glyphs needs few
// textures. Each picture's pixels are asked for once, when it is first drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"

namespace engine {

class TextureCache {
 public:
  static constexpr int kPageSize = 2048;
  /// Beyond this many pages the cache starts afresh with the next frame, keeping only what is still drawn. A
  /// frame that needs more raises the limit to what it needs.
  static constexpr int kMostPages = 4;

  struct Place {
    int page = 0;
    PixelRect rect;
  };

  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// A picture as a mesh draws it.
  struct Wanted {
    const Picture* picture = nullptr;
    bool grey = false;
  };

  /// Throws AssetError when the picture's pixels cannot be had.
  const Place& PlaceOf(const Picture& picture, bool grey);
  bool Has(const Picture& picture, bool grey) const { return m_Places.contains({picture.Id(), grey}); }
  /// Places those not placed yet, in this order, as PlaceOf would one after another, with their pixels drawn
  /// side by side on a few threads when it uses helpers: the frame that first shows a screen full of new
  /// pictures waits for the largest of them rather than for all. One whose pixels cannot be had is left to
  /// PlaceOf, which reports it.
  void PlaceAll(const std::vector<Wanted>& wanted);
  /// Whether PlaceAll has helper threads, which are worth their memory where every frame is drawn.
  void UseHelpers(bool use) { m_UseHelpers = use; }
  /// From a picture's own coordinates (bottom left 0) to its page's (top left 0).
  static Vec2 PageUv(const Place& place, Vec2 pictureUv);
  /// A spot of opaque white that every page has, for plain colour.
  static Vec2 WhiteUv();

  int PageCount() const { return static_cast<int>(m_Pages.size()); }
  const Bitmap& Page(int page) const { return m_Pages[static_cast<std::size_t>(page)].pixels; }
  /// Changes whenever the page's pixels change, for copies of it on the GPU.
  std::uint64_t PageVersion(int page) const { return m_Pages[static_cast<std::size_t>(page)].version; }
  /// What changed on the page after `version`; the whole page when that is no longer known.
  PixelRect ChangedSince(int page, std::uint64_t version) const;

  /// Drops every page when the cache has grown too large. Call before a frame.
  void BeginFrame();
  void Clear();

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int nextX = 0;
  };
  struct Change {
    std::uint64_t version = 0;
    PixelRect area;
  };
  struct AtlasPage {
    Bitmap pixels;
    std::vector<Shelf> shelves;
    int nextShelfY = 0;
    std::uint64_t version = 0;
    std::vector<Change> changes;  ///< The latest, oldest first; the page was whole before the first.
  };

  class Helpers;

  /// Runs `work` for each index below `count`, on this thread and the helpers beside it.
  void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);
  /// What is packed for a picture: its pixels, greyed and made to fit a page.
  static Bitmap PixelsToPack(const Picture& picture, bool grey);
  Place Pack(const Bitmap& pixels);
  /// Takes room on a page for a picture of that size, and counts it as changed.
  Place Claim(int pictureWidth, int pictureHeight);
  /// Into the room claimed: pages are not added meanwhile, and rooms apart may be filled side by side.
  void Copy(const Bitmap& pixels, const Place& place);
  std::optional<PixelRect> Reserve(AtlasPage& page, int width, int height);
  AtlasPage& AddPage();

  std::vector<AtlasPage> m_Pages;
  std::map<std::pair<std::uint64_t, bool>, Place> m_Places;
  std::uint64_t m_NextVersion = 1;
  int m_Limit = kMostPages;
  bool m_Cleared = false;
  bool m_UseHelpers = false;
  std::unique_ptr<Helpers> m_Helpers;  ///< Made when a frame first has several pictures to place.
};

}  // namespace engine
