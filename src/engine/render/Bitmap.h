// Pixels in memory, top row first. Colours are premultiplied by alpha, so that filtering leaves no dark
// fringes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

namespace engine {

/// 0xAARRGGBB.
using Pixel = std::uint32_t;

/// Whole pixels, counted from the top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

/// Zeroed memory; a large block is fresh pages of the system's own, handed back to it whole when freed, so
/// that a picture decoded on some thread leaves nothing behind in that thread's heap, and the atlas's pages
/// and decoded pictures never sit in freed heap memory. Throws std::bad_alloc.
void* AllocateZeroed(std::size_t bytes);
void FreeZeroed(void* memory, std::size_t bytes) noexcept;

/// Storage that the system hands out zeroed. A large block is fresh pages, which are filled only as they are
/// first written: a big transparent bitmap, such as a new atlas page, costs nothing until it is drawn on.
/// Elements made without a value are left as they came, zero; a Bitmap never grows its storage, so that
/// holds for every element.
template <class T>
struct ZeroedAllocator {
  using value_type = T;

  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>& /*other*/) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(AllocateZeroed(count * sizeof(T))); }
  void deallocate(T* memory, std::size_t count) noexcept { FreeZeroed(memory, count * sizeof(T)); }

  template <class U>
  void construct(U* /*place*/) noexcept {}
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
  }

  friend bool operator==(const ZeroedAllocator&, const ZeroedAllocator&) = default;
};

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  bool IsEmpty() const { return m_Pixels.empty(); }
  PixelRect Area() const { return {0, 0, m_Width, m_Height}; }
  std::size_t Bytes() const { return m_Pixels.size() * sizeof(Pixel); }

  Pixel* Row(int y) { return m_Pixels.data() + static_cast<std::ptrdiff_t>(y) * m_Width; }
  const Pixel* Row(int y) const { return m_Pixels.data() + static_cast<std::ptrdiff_t>(y) * m_Width; }
  Pixel At(int x, int y) const { return Row(y)[x]; }

  void Fill(const PixelRect& area, Pixel pixel);
  /// Copies `source` to (x, y) and repeats its edge one pixel further out, for the filter to read.
  void PasteWithRim(const Bitmap& source, int x, int y) {
    PasteWithRim(source, x, y, -1, source.Height() + 1);
  }
  /// Only the rows from `firstRow` up to `endRow` of that, counted in the source, the rim's rows being -1 and
  /// its height: bands apart may be pasted side by side.
  void PasteWithRim(const Bitmap& source, int x, int y, int firstRow, int endRow);
  /// Turns straight alpha, as files hold it, into premultiplied.
  void Premultiply();
  /// Pixels of straight alpha given as bytes in red, green, blue, alpha order, `pitch` bytes a row, as a
  /// decoded file holds them: premultiplied as they are read, in one pass.
  static Bitmap FromStraightRgba(int width, int height, const std::uint8_t* rows, std::ptrdiff_t pitch);
  /// Turns premultiplied alpha back into straight, for files and the display library's surfaces.
  void Unpremultiply();

  /// The smallest area that holds every pixel that is not fully transparent.
  PixelRect VisibleArea() const;
  Bitmap Cropped(const PixelRect& area) const;
  Bitmap Halved() const;
  Bitmap Greyed() const;
  /// The white silhouette, grown by `radius` with round corners; larger by ceil(radius) on every side.
  Bitmap Dilated(float radius) const;

 private:
  int m_Width = 0;
  int m_Height = 0;
  std::vector<Pixel, ZeroedAllocator<Pixel>> m_Pixels;
};

}  // namespace engine
