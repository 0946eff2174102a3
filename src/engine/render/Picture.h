// Whatever a mesh can be textured with: a sprite or a glyph. Its pixels are asked for only when it is drawn.
#pragma once

#include <cstdint>

namespace engine {

class Bitmap;

class Picture {
 public:
  Picture();
  virtual ~Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  /// Never used for another picture in this process.
  std::uint64_t Id() const { return m_Id; }

  /// Throws AssetError. The caller keeps the result: asking again does the work again.
  virtual Bitmap Pixels() const = 0;

 private:
  std::uint64_t m_Id;
};

}  // namespace engine
