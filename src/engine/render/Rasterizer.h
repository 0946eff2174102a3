// Draws a draw list into a bitmap in software, as a GPU would: pixel centres, bilinear filtering,
// premultiplied blending. For screenshots, tests, and windows without a GPU.
#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

struct DrawList;

class Rasterizer {
 public:
  /// `target` takes the list's target size.
  static void Draw(const DrawList& drawList, Bitmap& target);
};

}  // namespace engine
