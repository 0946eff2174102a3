/*
 * Works on pixels packed as alpha, red, green and blue from the top byte down. FromStraightRgba
 * and Premultiply produce colours scaled by their alpha, which averaging in Halved relies on, and
 * Unpremultiply turns them back. Fill, PasteWithRim, Premultiply and Unpremultiply change the
 * bitmap in place, while Cropped, Halved, Greyed and Dilated return a new one. The allocation pair
 * at the top supplies zeroed memory from pages or from the heap, depending on size.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include <sys/mman.h>

namespace engine {
namespace {

/// From this size on, a block is pages of its own.
constexpr std::size_t kOwnPages = std::size_t{1} << 20;

// The shift is 24 for alpha, 16 for red, 8 for green and 0 for blue: 0x80402010 shifted by 16
// gives 0x40.
constexpr int Channel(Pixel pixel, int shift) {
  return static_cast<int>(pixel >> shift & 0xFF);
}

// Each value must be within 0 to 255; nothing is masked, so a larger one would spill into its
// neighbour.
constexpr Pixel Compose(int alpha, int red, int green, int blue) {
  return static_cast<Pixel>(alpha) << 24 | static_cast<Pixel>(red) << 16 | static_cast<Pixel>(green) << 8 |
         static_cast<Pixel>(blue);
}

}  // namespace

void* AllocateZeroed(std::size_t bytes) {
  if (bytes >= kOwnPages) {
    // Anonymous pages arrive zeroed, so no clearing pass is needed.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return memory;
  }
  void* memory = std::calloc(bytes, 1);
  // For zero bytes calloc may answer null, which is no failure.
  if (!memory && bytes > 0) throw std::bad_alloc();
  return memory;
}

// The size must be the one given to AllocateZeroed, since it alone decides between munmap and
// free.
void FreeZeroed(void* memory, std::size_t bytes) noexcept {
  if (!memory) return;
  if (bytes >= kOwnPages) {
    munmap(memory, bytes);
  } else {
    std::free(memory);
  }
}

// Negative sizes become 0, and the product is taken in size_t so that it can't overflow an int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_Width(std::max(width, 0)),
      m_Height(std::max(height, 0)),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height)) {
  if (fill != 0) std::fill(m_Pixels.begin(), m_Pixels.end(), fill);
}

void Bitmap::Fill(const PixelRect& area, Pixel pixel) {
  const int left = std::max(area.x, 0);
  const int right = std::min(area.x + area.width, m_Width);
  const int top = std::max(area.y, 0);
  const int bottom = std::min(area.y + area.height, m_Height);
  // The max keeps the range from running backwards when the area misses the bitmap: x -5 and width
  // 3 give left 0 and right -2, and nothing is filled.
  for (int y = top; y < bottom; ++y) std::fill(Row(y) + left, Row(y) + std::max(left, right), pixel);
}

// Copies the source to x, y and repeats its edge pixels one pixel outwards. Rows are counted in
// the source, with -1 and Height() as the rim, so a paste can be done in bands of rows.
void Bitmap::PasteWithRim(const Bitmap& source, int x, int y, int firstRow, int endRow) {
  if (source.IsEmpty()) return;
  const int width = source.Width();
  // The columns of the source that land on the target, then the rim on either side.
  const int first = std::max(x, 0);
  const int last = std::min(x + width, m_Width);
  for (int row = std::max(firstRow, -1); row < std::min(endRow, source.Height() + 1); ++row) {
    const int targetY = y + row;
    if (targetY < 0 || targetY >= m_Height) continue;
    // The clamp makes row -1 repeat the first row and the row past the end repeat the last.
    const Pixel* from = source.Row(std::clamp(row, 0, source.Height() - 1));
    Pixel* to = Row(targetY);
    // Without this check a negative length would turn into a huge size_t.
    if (first < last)
      std::memcpy(to + first, from + (first - x), static_cast<std::size_t>(last - first) * sizeof(Pixel));
    // Each side is clipped on its own, since a rim can land on the target when no source column
    // does: at x = -width the right rim falls on column 0.
    if (x - 1 >= 0 && x - 1 < m_Width) to[x - 1] = from[0];
    if (x + width >= 0 && x + width < m_Width) to[x + width] = from[width - 1];
  }
}

// Must run once only, as a second pass would darken translucent pixels again.
void Bitmap::Premultiply() {
  for (Pixel& pixel : m_Pixels) {
    const int alpha = Channel(pixel, 24);
    if (alpha == 255) continue;
    // Adding 127 rounds to nearest: channel 200 at alpha 128 becomes 100.
    const auto scaled = [alpha](int channel) { return (channel * alpha + 127) / 255; };
    pixel = Compose(alpha, scaled(Channel(pixel, 16)), scaled(Channel(pixel, 8)), scaled(Channel(pixel, 0)));
  }
}

Bitmap Bitmap::FromStraightRgba(int width, int height, const std::uint8_t* rows, std::ptrdiff_t pitch) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < bitmap.m_Height; ++y) {
    // The pitch counts bytes between rows, so rows may be padded.
    const std::uint8_t* source = rows + y * pitch;
    Pixel* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.m_Width; ++x, source += 4) {
      const int alpha = source[3];
      // Flat art is mostly wholly opaque or wholly clear; the zeroed bitmap already holds the clear.
      if (alpha == 255) {
        row[x] = Compose(255, source[0], source[1], source[2]);
      } else if (alpha > 0) {
        const auto scaled = [alpha](int channel) { return (channel * alpha + 127) / 255; };
        row[x] = Compose(alpha, scaled(source[0]), scaled(source[1]), scaled(source[2]));
      }
    }
  }
  return bitmap;
}

void Bitmap::Unpremultiply() {
  for (Pixel& pixel : m_Pixels) {
    const int alpha = Channel(pixel, 24);
    if (alpha == 255) continue;
    // A clear pixel has no colour to recover, and the division below would be by zero.
    if (alpha == 0) {
      pixel = 0;
      continue;
    }
    // The cap covers channels greater than their alpha. Rounding can lose a step: 100 at alpha 128
    // gives 199, though 200 was what premultiplied to 100.
    const auto straight = [alpha](int channel) { return std::min(255, (channel * 255 + alpha / 2) / alpha); };
    pixel = Compose(alpha, straight(Channel(pixel, 16)), straight(Channel(pixel, 8)),
                    straight(Channel(pixel, 0)));
  }
}

PixelRect Bitmap::VisibleArea() const {
  // Starts inside out, so the first visible pixel sets all four bounds; right stays -1 if there is
  // none.
  int left = m_Width;
  int right = -1;
  int top = m_Height;
  int bottom = -1;
  for (int y = 0; y < m_Height; ++y) {
    const Pixel* row = Row(y);
    for (int x = 0; x < m_Width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  // The bounds are inclusive, hence the + 1: columns 2 to 5 are 4 wide.
  return {left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::Cropped(const PixelRect& area) const {
  const int left = std::clamp(area.x, 0, m_Width);
  const int top = std::clamp(area.y, 0, m_Height);
  // Limited by what remains right of left: in a bitmap 10 wide, x 8 and width 5 give 2 columns.
  const int width = std::clamp(area.width, 0, m_Width - left);
  const int height = std::clamp(area.height, 0, m_Height - top);
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) std::copy_n(Row(top + y) + left, width, result.Row(y));
  return result;
}

Bitmap Bitmap::Halved() const {
  // Rounds up, so a width of 5 becomes 3 and the odd last column is kept.
  const int width = std::max(1, (m_Width + 1) / 2);
  const int height = std::max(1, (m_Height + 1) / 2);
  if (IsEmpty()) return {};
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sums[4] = {};
      int count = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const int sx = 2 * x + dx;
          const int sy = 2 * y + dy;
          // At an odd edge only one or two pixels are averaged, and count follows, so the edge
          // does not fade.
          if (sx >= m_Width || sy >= m_Height) continue;
          const Pixel pixel = At(sx, sy);
          for (int c = 0; c < 4; ++c) sums[c] += Channel(pixel, 24 - 8 * c);
          ++count;
        }
      }
      const auto average = [&](int c) { return (sums[c] + count / 2) / count; };
      result.Row(y)[x] = Compose(average(0), average(1), average(2), average(3));
    }
  }
  return result;
}

Bitmap Bitmap::Greyed() const {
  Bitmap result = *this;
  // The weights 77, 150 and 29 add up to 256, so white stays 255.
  for (Pixel& pixel : result.m_Pixels) {
    // Luma of premultiplied channels stays premultiplied.
    const int grey = (Channel(pixel, 16) * 77 + Channel(pixel, 8) * 150 + Channel(pixel, 0) * 29 + 128) >> 8;
    pixel = Compose(Channel(pixel, 24), grey, grey, grey);
  }
  return result;
}

// The result grows by the rounded-up radius on each side, so source pixel 0, 0 sits at grow, grow.
Bitmap Bitmap::Dilated(float radius) const {
  radius = std::max(radius, 0.f);
  const int grow = static_cast<int>(std::ceil(radius));
  Bitmap result(m_Width + 2 * grow, m_Height + 2 * grow);
  if (IsEmpty()) return result;

  // Each source pixel lays a disc of its own opacity; the disc's rim is smoothed over one pixel.
  struct Tap {
    int dx;
    int dy;
    float weight;
  };
  std::vector<Tap> taps;
  for (int dy = -grow; dy <= grow; ++dy) {
    for (int dx = -grow; dx <= grow; ++dx) {
      const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
      // For radius 2, a distance of 1 weighs 1, a distance of 2 weighs 0.5 and a distance of 3
      // nothing.
      const float weight = std::clamp(radius + 0.5f - distance, 0.f, 1.f);
      if (weight > 0) taps.push_back({dx, dy, weight});
    }
  }
  for (int y = 0; y < result.m_Height; ++y) {
    Pixel* row = result.Row(y);
    for (int x = 0; x < result.m_Width; ++x) {
      float coverage = 0;
      for (const Tap& tap : taps) {
        const int sx = x - grow + tap.dx;
        const int sy = y - grow + tap.dy;
        if (sx < 0 || sy < 0 || sx >= m_Width || sy >= m_Height) continue;
        // The strongest disc counts, not the sum, so overlapping discs don't add up.
        coverage = std::max(coverage, static_cast<float>(Channel(At(sx, sy), 24)) * tap.weight);
        // Full opacity can't be exceeded, so the remaining taps are skipped.
        if (coverage >= 255) break;
      }
      const int alpha = static_cast<int>(std::lround(coverage));
      // White scaled by its alpha; the source's colours are not carried over.
      row[x] = Compose(alpha, alpha, alpha, alpha);
    }
  }
  return result;
}

}  // namespace engine
