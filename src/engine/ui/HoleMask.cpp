/*
 * Draws an image with soft-edged holes and lets the pointer through them. Holes turns the
 * material's values into rounded boxes in local space, and both the hit test and the mesh work
 * from that list. OnResolution compares it with the list last drawn and has the mesh built again
 * when they differ. The mesh is solid quads outside the box around all holes; inside that box it
 * is a grid whose corners fade with their distance from the holes.
 */
#include "engine/ui/HoleMask.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/Engine.h"
#include "engine/layout/Properties.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// The screen shape for which the material's centres are world positions as they stand.
constexpr float kPortraitShape = 0.5625f;
/// The soft rim is drawn as a grid of cells no larger than this part of its width.
constexpr float kCellsAcrossRim = 2;
// Bounds the work when the rim is thin: the grid has at most 256 by 256 cells.
constexpr int kMostCellsAlong = 256;

/// Distance from a rounded box's edge: negative inside.
float RoundedBoxDistance(const HoleMask::Hole& hole, Vec2 point) {
  const Vec2 half = hole.box.Size() * 0.5f;
  // The radius is cut to half the shorter side, so a box of 100 by 40 gets at most 20 and its ends
  // become half circles.
  const float radius = std::clamp(hole.cornerRadius, 0.f, std::min(half.x, half.y));
  const Vec2 q = glm::abs(point - hole.box.Centre()) - half + Vec2(radius);
  const Vec2 outside = glm::max(q, Vec2(0));
  // The first term counts outside, the second inside. At the centre of a 100 by 40 box with radius
  // 10, q is (-40, -10), giving 0 - 10 - 10 = -20, the distance to the nearest edge.
  return Length(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

}  // namespace

std::vector<HoleMask::Hole> HoleMask::Holes() const {
  std::vector<Hole> holes;
  const Transform& transform = GetTransform();
  const Vec2 screen = Object().GetWorld().ScreenRect().Size();
  // A screen of 1080 by 1920 gives 1; one of 1536 by 2048 has the shape 0.75 and moves the centres
  // out by 0.75 / 0.5625 = 1.33.
  const float toWorld = screen.y > 0 ? (screen.x / screen.y) / kPortraitShape : 1;
  // Sizes in the material are in world units; the holes are kept in local space.
  const Affine& localToWorld = transform.LocalToWorld();
  // The lower bound avoids dividing by zero when the object is scaled to nothing.
  const Vec2 worldScale{std::max(Length(localToWorld.xAxis), 1e-6f),
                        std::max(Length(localToWorld.yAxis), 1e-6f)};

  const auto addWorld = [&](MaterialVector centre, Vec2 size, float radius, bool padded) {
    if (size.x <= 0 || size.y <= 0) return;
    const Vec2 local = transform.ToLocal(Vec2(centre.x, centre.y) * toWorld);
    // The padding is added after the conversion, so it is in local units and does not depend on
    // the object's scale.
    const Vec2 half = size / worldScale * 0.5f + (padded ? m_Padding : Vec2(0));
    holes.push_back({{local - half, local + half}, radius / std::min(worldScale.x, worldScale.y)});
  };
  // The type is stored as a float, hence the rounding. Type 2 adds one padded box and type 0 two
  // circles; other types add nothing here.
  const int type = static_cast<int>(std::lround(m_Material.GetFloat("_MaskType")));
  const MaterialVector origin = m_Material.GetVector("_Origin");
  if (type == 2) {
    addWorld(origin, {origin.z, origin.w}, m_Material.GetFloat("_Raid"), true);
  } else if (type == 0) {
    const MaterialVector top = m_Material.GetVector("_TopOri");
    addWorld(origin, Vec2(origin.z * 2), origin.z, false);
    addWorld(top, Vec2(top.z * 2), top.z, false);
  }

  // These two shapes are added whatever the type, and their numbers are taken as local coordinates
  // without conversion.
  const MaterialVector centre = m_Material.GetVector("_Center");
  const float radius = m_Material.GetFloat("_Slider");
  const Vec2 half{m_Material.GetFloat("_SliderX"), m_Material.GetFloat("_SliderY")};
  const Vec2 at{centre.x, centre.y};
  if (radius > 0) holes.push_back({{at - Vec2(radius), at + Vec2(radius)}, radius});
  if (half.x > 0 && half.y > 0) holes.push_back({{at - half - m_Padding, at + half + m_Padding}, 0});
  return holes;
}

bool HoleMask::HitTest(Vec2 worldPoint) const {
  if (!Image::HitTest(worldPoint)) return false;
  const Vec2 local = GetTransform().ToLocal(worldPoint);
  const std::vector<Hole> holes = Holes();
  // Only points strictly inside a hole let the pointer through; the soft rim around it still
  // belongs to the image.
  return std::none_of(holes.begin(), holes.end(),
                      [&](const Hole& hole) { return RoundedBoxDistance(hole, local) < 0; });
}

void HoleMask::Load(Properties& properties) {
  Image::Load(properties);
  properties.Read("padding", m_Padding);
  properties.Read("softness", m_Softness);
  m_Softness = std::max(m_Softness, 0.f);
}

void HoleMask::OnResolution(float /*pixelsPerUnit*/) {
  // The material is changed in place, so its holes are compared before each drawing.
  if (Holes() != m_DrawnHoles) MarkMeshDirty();
}

void HoleMask::OnPopulateMesh(Mesh& mesh) {
  // Recorded before the early returns, so that an empty rectangle does not make OnResolution ask
  // for a new mesh at every drawing.
  m_DrawnHoles = Holes();
  const Rect rect = GetTransform().LocalRect();
  if (rect.IsEmpty()) return;
  mesh.SetPaint(GetPaint());
  const Color color = GetColor();
  const auto uvAt = [&](Vec2 point) { return (point - rect.min) / rect.Size(); };
  const auto quad = [&](const Rect& part) {
    if (!part.IsEmpty()) mesh.AddQuad(part, {uvAt(part.min), uvAt(part.max)}, color);
  };

  // Solid colour around the box that holds every hole with its soft rim; a grid inside that box.
  Rect soft{};
  bool any = false;
  for (const Hole& hole : m_DrawnHoles) {
    const Rect grown{hole.box.min - Vec2(m_Softness), hole.box.max + Vec2(m_Softness)};
    soft = any ? Rect{glm::min(soft.min, grown.min), glm::max(soft.max, grown.max)} : grown;
    any = true;
  }
  // Holes may reach past the image; when none of their box lies on it, a single quad is enough.
  if (any) soft = soft.Intersection(rect);
  if (!any || soft.IsEmpty()) {
    quad(rect);
    return;
  }
  // A softness of 8 asks for cells of 4, so a box 100 wide gets 25 columns. Without softness the
  // cells are one unit, until the upper limit makes them larger.
  const float wanted = m_Softness > 0 ? m_Softness / kCellsAcrossRim : 1;
  const int columns = std::clamp(static_cast<int>(std::ceil(soft.Width() / wanted)), 1, kMostCellsAlong);
  const int rows = std::clamp(static_cast<int>(std::ceil(soft.Height() / wanted)), 1, kMostCellsAlong);
  const Vec2 cell = soft.Size() / Vec2(static_cast<float>(columns), static_cast<float>(rows));
  const auto columnX = [&](int x) {
    // The last line takes the box's exact edge, because rounding in the product could part the
    // grid from the solid quads beside it.
    return x == columns ? soft.max.x : soft.min.x + cell.x * static_cast<float>(x);
  };
  const auto rowY = [&](int y) {
    return y == rows ? soft.max.y : soft.min.y + cell.y * static_cast<float>(y);
  };

  // The solid parts meet the grid at its own corners: an edge that ended in the middle of a neighbour's
  // edge would leave a hairline of the screen showing through.
  quad({{rect.min.x, rect.min.y}, {soft.min.x, soft.min.y}});
  quad({{soft.max.x, rect.min.y}, {rect.max.x, soft.min.y}});
  quad({{rect.min.x, soft.max.y}, {soft.min.x, rect.max.y}});
  quad({{soft.max.x, soft.max.y}, {rect.max.x, rect.max.y}});
  for (int x = 0; x < columns; ++x) {
    quad({{columnX(x), rect.min.y}, {columnX(x + 1), soft.min.y}});
    quad({{columnX(x), soft.max.y}, {columnX(x + 1), rect.max.y}});
  }
  for (int y = 0; y < rows; ++y) {
    quad({{rect.min.x, rowY(y)}, {soft.min.x, rowY(y + 1)}});
    quad({{soft.max.x, rowY(y)}, {rect.max.x, rowY(y + 1)}});
  }

  // Corners outnumber cells by one each way. Neighbouring cells read the same entries, so their
  // alphas agree along a shared edge.
  std::vector<float> cover(static_cast<std::size_t>((columns + 1) * (rows + 1)));
  for (int y = 0; y <= rows; ++y) {
    for (int x = 0; x <= columns; ++x) {
      const Vec2 point{columnX(x), rowY(y)};
      float alpha = 1;
      for (const Hole& hole : m_DrawnHoles) {
        const float distance = RoundedBoxDistance(hole, point);
        // Alpha rises from 0 at the hole's edge to 1 at the full softness: a distance of 2 with
        // softness 8 gives 0.25. Taking the minimum lets overlapping holes merge.
        alpha = std::min(
            alpha, m_Softness > 0 ? std::clamp(distance / m_Softness, 0.f, 1.f) : (distance > 0 ? 1.f : 0.f));
      }
      const int at = y * (columns + 1) + x;
      cover[static_cast<std::size_t>(at)] = alpha;
    }
  }
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const int corners[4] = {y * (columns + 1) + x, y * (columns + 1) + x + 1,
                              (y + 1) * (columns + 1) + x + 1, (y + 1) * (columns + 1) + x};
      float alphas[4];
      for (int i = 0; i < 4; ++i) alphas[i] = cover[static_cast<std::size_t>(corners[i])];
      // A cell is left out only when all four corners are fully clear; one visible corner keeps
      // it, so that the fade is drawn.
      if (std::max({alphas[0], alphas[1], alphas[2], alphas[3]}) <= 0) continue;
      const Vec2 points[4] = {{columnX(x), rowY(y)},
                              {columnX(x + 1), rowY(y)},
                              {columnX(x + 1), rowY(y + 1)},
                              {columnX(x), rowY(y + 1)}};
      int indices[4];
      for (int i = 0; i < 4; ++i) {
        indices[i] = mesh.AddVertex({points[i], uvAt(points[i]), color.WithAlpha(color.a * alphas[i])});
      }
      mesh.AddTriangle(indices[0], indices[1], indices[2]);
      mesh.AddTriangle(indices[0], indices[2], indices[3]);
    }
  }
}

}  // namespace engine
