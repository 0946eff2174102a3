/*
 * Paints the letterbox and the background, then fills the list's triangles in order, each over
 * what is already there. For each triangle, edge functions give the span of covered pixels in a
 * row, and the same functions turn uv and colour into planes that are stepped along that span. A
 * pixel is a bilinear texel, or white for plain colour, times the vertex colour, then blended in
 * whole numbers. Colours are premultiplied throughout. Nothing is kept between calls except the
 * target, whose storage is used again while its size stays the same.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr Pixel kPairMask = 0x00FF00FF;

/// Blends two pixels, `weight` of 256 towards `b`, two channels at a time.
Pixel Lerp(Pixel a, Pixel b, Pixel weight) {
  // Two channels fit in one 32-bit word because a channel times 256 needs only 16 bits: 255 * 256
  // = 65280. The weight may be anything from 0 to 256.
  const Pixel rest = 256 - weight;
  const Pixel redBlue = ((a & kPairMask) * rest + (b & kPairMask) * weight) >> 8 & kPairMask;
  // Alpha and green are shifted down before the multiplication and not after it, as the product
  // leaves them in the upper byte of each half, where they belong.
  const Pixel alphaGreen = ((a >> 8 & kPairMask) * rest + (b >> 8 & kPairMask) * weight) & ~kPairMask;
  return redBlue | alphaGreen;
}

/// Bilinear, with the texel centres at half pixels and the edges clamped.
Pixel Sample(const Pixel* pixels, int width, int height, float u, float v) {
  // Half a texel is taken off because texel 0 has its centre at 0.5. With a width of 4, u = 0.5
  // gives x = 1.5: texels 1 and 2, each weighted 128 of 256.
  const float x = u * static_cast<float>(width) - 0.5f;
  const float y = v * static_cast<float>(height) - 0.5f;
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  const auto wx = static_cast<Pixel>((x - fx) * 256);
  const auto wy = static_cast<Pixel>((y - fy) * 256);
  const int x0 = std::clamp(static_cast<int>(fx), 0, width - 1);
  const int y0 = std::clamp(static_cast<int>(fy), 0, height - 1);
  const int x1 = std::min(x0 + 1, width - 1);
  const int y1 = std::min(y0 + 1, height - 1);
  const Pixel* top = pixels + static_cast<std::ptrdiff_t>(y0) * width;
  const Pixel* bottom = pixels + static_cast<std::ptrdiff_t>(y1) * width;
  return Lerp(Lerp(top[x0], top[x1], wx), Lerp(bottom[x0], bottom[x1], wx), wy);
}

/// A channel times a factor of 256 for one.
constexpr Pixel Scale(Pixel channel, Pixel factor) {
  // A factor of 256 gives the channel back unchanged: (255 * 256 + 128) >> 8 = 255.
  return (channel * factor + 128) >> 8;
}

/// x / 255, rounded, for x up to 255 * 255.
constexpr Pixel DivideBy255(Pixel x) {
  // The whole range comes out exact at its top: 65025 + 128 = 65153, plus 254 is 65407, and >> 8
  // gives 255.
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Maps 0 to 1 onto 0 to 256, not 255, so that full strength is a plain shift in Scale. Values
// outside are clamped, which also catches interpolated colours that stray slightly past the ends.
Pixel Factor(float value) {
  return static_cast<Pixel>(std::lrint(std::clamp(value, 0.f, 1.f) * 256));
}

/// The attributes that vary over a triangle, interpolated as planes.
constexpr int kAttributes = 6;  // u, v, r, g, b, a

void DrawTriangle(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Bitmap* page,
                  Blend blend, const PixelRect& bounds, Bitmap& target) {
  const DrawVertex* v[3] = {&a, &b, &c};
  float px[3] = {a.position.x, b.position.x, c.position.x};
  float py[3] = {a.position.y, b.position.y, c.position.y};
  // Twice the signed area. Swapping two corners when it is negative makes it positive, so that
  // either winding is drawn and the edge signs below hold. A triangle without area is dropped
  // here, before anything is divided by it.
  float area = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
  if (area == 0 || !std::isfinite(area)) return;
  if (area < 0) {
    std::swap(v[1], v[2]);
    std::swap(px[1], px[2]);
    std::swap(py[1], py[2]);
    area = -area;
  }

  // Edge i runs opposite vertex i: w_i(x, y) = ex_i * x + ey_i * y + e0_i, positive inside.
  float ex[3];
  float ey[3];
  float e0[3];
  // A pixel centre on an edge belongs to one side only, so that neighbours neither gap nor overlap: it is
  // inside for a top or left edge and outside for the others.
  bool topLeft[3];
  for (int i = 0; i < 3; ++i) {
    const int from = (i + 1) % 3;
    const int to = (i + 2) % 3;
    ex[i] = -(py[to] - py[from]);
    ey[i] = px[to] - px[from];
    e0[i] = -(ex[i] * px[from] + ey[i] * py[from]);
    // With y down and a positive area, a top edge runs to the right and a left edge runs upwards.
    topLeft[i] = (py[from] == py[to] && px[to] > px[from]) || py[to] < py[from];
  }

  // Each attribute is a plane over the target: value = at0 + dx * x + dy * y.
  float at0[kAttributes];
  float dx[kAttributes];
  float dy[kAttributes];
  for (int k = 0; k < kAttributes; ++k) {
    float values[3];
    for (int i = 0; i < 3; ++i) {
      const DrawVertex& vertex = *v[i];
      const float all[kAttributes] = {vertex.uv.x,    vertex.uv.y,    vertex.color.r,
                                      vertex.color.g, vertex.color.b, vertex.color.a};
      values[i] = all[k];
    }
    // The edge function w_i equals the area at vertex i and zero at the other two, so w_i / area
    // is that vertex's share and the weighted sum is again a plane.
    at0[k] = (values[0] * e0[0] + values[1] * e0[1] + values[2] * e0[2]) / area;
    dx[k] = (values[0] * ex[0] + values[1] * ex[1] + values[2] * ex[2]) / area;
    dy[k] = (values[0] * ey[0] + values[1] * ey[1] + values[2] * ey[2]) / area;
  }
  // Plain colour has all three corners at the white uv, so it skips the sampling even in a batch
  // that has a page.
  const bool textured = page && (a.uv != b.uv || b.uv != c.uv || a.uv != TextureCache::WhiteUv());

  // The box is cut to the bounds here, and rows are written below without another check, so the
  // bounds must lie within the target.
  const int left = std::max(bounds.x, static_cast<int>(std::floor(std::min({px[0], px[1], px[2]}))));
  const int top = std::max(bounds.y, static_cast<int>(std::floor(std::min({py[0], py[1], py[2]}))));
  const int right =
      std::min(bounds.x + bounds.width, static_cast<int>(std::ceil(std::max({px[0], px[1], px[2]}))));
  const int bottom =
      std::min(bounds.y + bounds.height, static_cast<int>(std::ceil(std::max({py[0], py[1], py[2]}))));
  // Wholly beside the target: nothing to fill, and no span to clamp to.
  if (left >= right || top >= bottom) return;
  // Most triangles have one colour: its factors are worked out once.
  const bool flat = a.color == b.color && b.color == c.color;
  const Pixel flatRed = Factor(a.color.r);
  const Pixel flatGreen = Factor(a.color.g);
  const Pixel flatBlue = Factor(a.color.b);
  const Pixel flatAlpha = Factor(a.color.a);
  const Pixel* texels = page ? page->Row(0) : nullptr;
  const int pageWidth = page ? page->Width() : 0;
  const int pageHeight = page ? page->Height() : 0;

  for (int y = top; y < bottom; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    // The pixels of this row whose centres x + 0.5 are inside every edge.
    int first = left;
    int last = right - 1;
    for (int i = 0; i < 3; ++i) {
      const float rest = ey[i] * cy + e0[i];
      if (ex[i] == 0) {
        // A level edge takes in or shuts out the row as a whole. The span stays empty once it is,
        // because first only grows and last only shrinks.
        if (rest < 0 || (rest == 0 && !topLeft[i])) last = first - 1;
        continue;
      }
      // The centre where the edge crosses this row, as a pixel index.
      const float crossing = -rest / ex[i] - 0.5f;
      const float ceiling = std::ceil(crossing);
      const bool onCentre = ceiling == crossing;
      if (ex[i] > 0) {
        // Here the inside lies to the right. A crossing at 3.2 starts the span at pixel 4; one at
        // exactly 3 starts it at 3 for a top or left edge and at 4 for the others.
        const float from = onCentre && !topLeft[i] ? ceiling + 1 : ceiling;
        // Clamped while still a float: a nearly level edge can cross the row far beyond what an
        // int holds, and that conversion is undefined.
        first = std::max(
            first, static_cast<int>(std::clamp(from, static_cast<float>(left), static_cast<float>(right))));
      } else {
        const float floor = std::floor(crossing);
        const float to = onCentre && !topLeft[i] ? floor - 1 : floor;
        // The lower limit is left - 1, not left, so that a row wholly outside this edge ends up
        // with last before first.
        last = std::min(last, static_cast<int>(std::clamp(to, static_cast<float>(left) - 1,
                                                          static_cast<float>(right) - 1)));
      }
    }
    if (first > last) continue;

    Pixel* row = target.Row(y);
    float value[kAttributes];
    const float startX = static_cast<float>(first) + 0.5f;
    for (int k = 0; k < kAttributes; ++k) value[k] = at0[k] + dx[k] * startX + dy[k] * cy;
    for (int x = first; x <= last; ++x) {
      Pixel source = 0xFFFFFFFF;
      if (textured) source = Sample(texels, pageWidth, pageHeight, value[0], value[1]);
      Pixel red = flatRed;
      Pixel green = flatGreen;
      Pixel blue = flatBlue;
      Pixel alpha = flatAlpha;
      if (!flat) {
        red = Factor(value[2]);
        green = Factor(value[3]);
        blue = Factor(value[4]);
        alpha = Factor(value[5]);
      }
      // Stepped only after this pixel has read its uv and colour; any earlier and the whole span
      // would be shifted by one pixel.
      for (int k = 0; k < kAttributes; ++k) value[k] += dx[k];
      // Factors go up to 256, the only one with bit 8 set, so the AND is 256 only if all four are
      // full. Then the texel needs no scaling.
      if ((red & green & blue & alpha) != 256) {
        source = Scale(source >> 24, alpha) << 24 | Scale(source >> 16 & 0xFF, red) << 16 |
                 Scale(source >> 8 & 0xFF, green) << 8 | Scale(source & 0xFF, blue);
      }
      const Pixel sourceAlpha = source >> 24;
      if (blend == Blend::Add) {
        const Pixel under = row[x];
        const auto add = [&](int shift) {
          return std::min<Pixel>(255, (under >> shift & 0xFF) + (source >> shift & 0xFF)) << shift;
        };
        // Light is added to the colour channels and stops at 255; the target's alpha stays as it
        // was.
        row[x] = (under & 0xFF000000) | add(16) | add(8) | add(0);
      } else if (sourceAlpha == 255) {
        row[x] = source;
      } else if (source != 0) {
        // Source plus what its alpha lets through. Red 128 at alpha 128 over red 255 keeps 127 of
        // 255: 128 + 127 = 255. The two parts are rounded separately, hence the limit of 255 in
        // the sum.
        const Pixel keep = 255 - sourceAlpha;
        const Pixel under = row[x];
        const auto over = [&](int shift) {
          return std::min<Pixel>(255, (source >> shift & 0xFF) + DivideBy255((under >> shift & 0xFF) * keep))
                 << shift;
        };
        row[x] = over(24) | over(16) | over(8) | over(0);
      }
    }
  }
}

// Packs a straight colour as a premultiplied pixel. Its alpha is kept, not forced to full.
Pixel Opaque(const Color& color) {
  const auto byte = [](float value) {
    return static_cast<Pixel>(std::lrint(std::clamp(value, 0.f, 1.f) * 255));
  };
  return byte(color.a) << 24 | byte(color.r * color.a) << 16 | byte(color.g * color.a) << 8 |
         byte(color.b * color.a);
}

}  // namespace

void Rasterizer::Draw(const DrawList& drawList, Bitmap& target) {
  const int width = static_cast<int>(std::lround(drawList.targetSize.x));
  const int height = static_cast<int>(std::lround(drawList.targetSize.y));
  if (target.Width() != width || target.Height() != height) target = Bitmap(width, height);
  target.Fill(target.Area(), Opaque(drawList.letterbox));
  // The background goes over the letterbox, and the viewport also bounds the triangles below, so
  // none of them spills into the letterbox.
  target.Fill(drawList.viewport, Opaque(drawList.background));

  for (const DrawBatch& batch : drawList.batches) {
    const Bitmap* page =
        batch.page >= 0 && drawList.textures ? &drawList.textures->Page(batch.page) : nullptr;
    const int end = batch.firstIndex + batch.indexCount;
    // Indices left over at the end of a batch that do not make a whole triangle are ignored.
    for (int i = batch.firstIndex; i + 2 < end; i += 3) {
      const auto at = [&](int k) -> const DrawVertex& {
        const int index = i + k;
        return drawList.vertices[static_cast<std::size_t>(drawList.indices[static_cast<std::size_t>(index)])];
      };
      DrawTriangle(at(0), at(1), at(2), page, batch.blend, drawList.viewport, target);
    }
  }
}

}  // namespace engine
