// A frame ready to show: triangles in target pixels, in runs that share an atlas page and a blend.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"

namespace engine {

class TextureCache;

struct DrawVertex {
  Vec2 position{};  ///< In target pixels from the top left.
  Vec2 uv{};        ///< On the batch's atlas page, from its top left.
  Color color;      ///< Premultiplied by alpha.
};

struct DrawBatch {
  int page = -1;  ///< -1: plain colour only, which any page can draw.
  Blend blend = Blend::Normal;
  int firstIndex = 0;
  int indexCount = 0;
};

struct DrawList {
  Vec2 targetSize{};
  /// Where the screen lies on the target; the rest is the letterbox.
  PixelRect viewport;
  Color background{0, 0, 0, 1};
  Color letterbox{0, 0, 0, 1};
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
  const TextureCache* textures = nullptr;
};

}  // namespace engine
