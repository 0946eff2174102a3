#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

struct Rgba {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

Rgba Unpack(Pixel pixel) {
  constexpr float kByte = 1.f / 255;
  return {static_cast<float>(pixel >> 16 & 0xFF) * kByte, static_cast<float>(pixel >> 8 & 0xFF) * kByte,
          static_cast<float>(pixel & 0xFF) * kByte, static_cast<float>(pixel >> 24) * kByte};
}

Pixel Pack(const Rgba& c) {
  const auto byte = [](float value) {
    return static_cast<Pixel>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  return byte(c.a) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

/// Bilinear, with the texel centres at half pixels and the edges clamped.
Rgba Sample(const Bitmap& page, Vec2 uv) {
  const float x = uv.x * static_cast<float>(page.Width()) - 0.5f;
  const float y = uv.y * static_cast<float>(page.Height()) - 0.5f;
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const float tx = x - fx;
  const float ty = y - fy;
  const int x0 = std::clamp(static_cast<int>(fx), 0, page.Width() - 1);
  const int y0 = std::clamp(static_cast<int>(fy), 0, page.Height() - 1);
  const int x1 = std::min(x0 + 1, page.Width() - 1);
  const int y1 = std::min(y0 + 1, page.Height() - 1);
  const Rgba corners[4] = {Unpack(page.At(x0, y0)), Unpack(page.At(x1, y0)), Unpack(page.At(x0, y1)),
                           Unpack(page.At(x1, y1))};
  const float weights[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
  Rgba result;
  for (int i = 0; i < 4; ++i) {
    result.r += corners[i].r * weights[i];
    result.g += corners[i].g * weights[i];
    result.b += corners[i].b * weights[i];
    result.a += corners[i].a * weights[i];
  }
  return result;
}

float Edge(Vec2 a, Vec2 b, Vec2 p) {
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// A pixel on an edge belongs to the triangle on one side only, so that neighbours neither gap nor overlap.
bool IsTopLeft(Vec2 a, Vec2 b) {
  return (a.y == b.y && b.x > a.x) || b.y < a.y;
}

void DrawTriangle(std::array<DrawVertex, 3> v, const Bitmap* page, Blend blend, const PixelRect& bounds,
                  Bitmap& target) {
  float area = Edge(v[0].position, v[1].position, v[2].position);
  if (area == 0) return;
  if (area < 0) {
    std::swap(v[1], v[2]);
    area = -area;
  }
  const Vec2 low = glm::min(glm::min(v[0].position, v[1].position), v[2].position);
  const Vec2 high = glm::max(glm::max(v[0].position, v[1].position), v[2].position);
  const int left = std::max(bounds.x, static_cast<int>(std::floor(low.x)));
  const int top = std::max(bounds.y, static_cast<int>(std::floor(low.y)));
  const int right = std::min(bounds.x + bounds.width, static_cast<int>(std::ceil(high.x)));
  const int bottom = std::min(bounds.y + bounds.height, static_cast<int>(std::ceil(high.y)));
  const bool topLeft[3] = {IsTopLeft(v[1].position, v[2].position), IsTopLeft(v[2].position, v[0].position),
                           IsTopLeft(v[0].position, v[1].position)};

  for (int y = top; y < bottom; ++y) {
    Pixel* row = target.Row(y);
    for (int x = left; x < right; ++x) {
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float w[3] = {Edge(v[1].position, v[2].position, p), Edge(v[2].position, v[0].position, p),
                          Edge(v[0].position, v[1].position, p)};
      bool inside = true;
      for (int i = 0; i < 3 && inside; ++i) inside = w[i] > 0 || (w[i] == 0 && topLeft[i]);
      if (!inside) continue;
      const float b0 = w[0] / area;
      const float b1 = w[1] / area;
      const float b2 = w[2] / area;
      Rgba colour{v[0].color.r * b0 + v[1].color.r * b1 + v[2].color.r * b2,
                  v[0].color.g * b0 + v[1].color.g * b1 + v[2].color.g * b2,
                  v[0].color.b * b0 + v[1].color.b * b1 + v[2].color.b * b2,
                  v[0].color.a * b0 + v[1].color.a * b1 + v[2].color.a * b2};
      if (page) {
        const Vec2 uv = v[0].uv * b0 + v[1].uv * b1 + v[2].uv * b2;
        const Rgba texel = Sample(*page, uv);
        colour = {colour.r * texel.r, colour.g * texel.g, colour.b * texel.b, colour.a * texel.a};
      }
      if (colour.a <= 0 && blend == Blend::Normal) continue;
      const Rgba under = Unpack(row[x]);
      if (blend == Blend::Add) {
        row[x] = Pack({under.r + colour.r, under.g + colour.g, under.b + colour.b, under.a});
      } else {
        const float keep = 1 - colour.a;
        row[x] = Pack({colour.r + under.r * keep, colour.g + under.g * keep, colour.b + under.b * keep,
                       colour.a + under.a * keep});
      }
    }
  }
}

Pixel Opaque(const Color& color) {
  return Pack({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

}  // namespace

void Rasterizer::Draw(const DrawList& drawList, Bitmap& target) {
  const int width = static_cast<int>(std::lround(drawList.targetSize.x));
  const int height = static_cast<int>(std::lround(drawList.targetSize.y));
  if (target.Width() != width || target.Height() != height) target = Bitmap(width, height);
  target.Fill(target.Area(), Opaque(drawList.letterbox));
  target.Fill(drawList.viewport, Opaque(drawList.background));

  for (const DrawBatch& batch : drawList.batches) {
    const Bitmap* page =
        batch.page >= 0 && drawList.textures ? &drawList.textures->Page(batch.page) : nullptr;
    const int end = batch.firstIndex + batch.indexCount;
    for (int i = batch.firstIndex; i + 2 < end; i += 3) {
      const auto at = [&](int k) {
        return drawList.vertices[static_cast<std::size_t>(drawList.indices[static_cast<std::size_t>(i + k)])];
      };
      DrawTriangle({at(0), at(1), at(2)}, page, batch.blend, drawList.viewport, target);
    }
  }
}

}  // namespace engine
