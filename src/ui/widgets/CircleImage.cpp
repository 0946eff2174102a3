/*
 * Builds a disc as a fan of triangles and keeps its rim points for the tap test. Each mesh build
 * refills that list; a tap's world point is brought into local space and tested against the
 * polygon by counting the edges to its right. Size and pivot place the shape, and the sprite's
 * rectangle is mapped onto it. The layout's segment count and fill go through the setters, and so
 * keep the same limits.
 */
#include "ui/widgets/CircleImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/layout/Properties.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace ui {

void CircleImage::BuildCircle(engine::Mesh& mesh, std::vector<engine::Vec2>& rim, const Shape& shape) {
  rim.clear();
  const float w = shape.size.x;
  const float h = shape.size.y;
  // At least one segment, since the angle step divides by this count.
  const int n = std::max(shape.segements, 1);
  // Picture units per local unit; a side of zero length gives 0 instead of a division by zero.
  const engine::Vec2 uvScale{w != 0 ? shape.uv.Width() / w : 0, h != 0 ? shape.uv.Height() / h : 0};
  // The middle of the sprite's own rectangle, which need not start at the picture's corner.
  const engine::Vec2 uvCentre = shape.uv.Centre();

  const engine::Vec2 centre{w * (0.5f - shape.pivot.x), h * (0.5f - shape.pivot.y)};
  // The triangles below name the centre as vertex 0 and the rim as 1 to n + 1, so the mesh must
  // hold no vertices when this is called.
  AddVertex(mesh, centre, uvCentre, GetOriginColor(shape.showPercent));

  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
  // With 100 segments and a share of 0.25 this is 26: points 0 to 25 carry the colour and bound 25
  // segments. A share of 1 gives 101, which is every point.
  const int coloured = static_cast<int>(std::floor(shape.showPercent * static_cast<float>(n))) + 1;
  float angle = 0;
  rim.reserve(static_cast<std::size_t>(n) + 1);
  // One point more than there are segments: the last lies where the first does, but can be grey
  // while the first is coloured.
  for (int i = 0; i <= n; ++i) {
    const engine::Vec2 offset = w / 2 * engine::Vec2(std::cos(angle), std::sin(angle));
    const engine::Vec2 position = centre + offset;
    AddVertex(mesh, position, uvCentre + uvScale * offset, i < coloured ? shape.color : GRAY_COLOR);
    rim.push_back(position);
    angle += step;
  }
  for (int k = 1; k <= n; ++k) AddTriangle(mesh, k, 0, k + 1);
}

void CircleImage::BuildRoundedRect(engine::Mesh& mesh, std::vector<engine::Vec2>& rim, const Shape& shape,
                                   float radius) {
  rim.clear();
  const engine::Vec2 half = shape.size * 0.5f;
  const engine::Vec2 centre = shape.size * (engine::Vec2(0.5f) - shape.pivot);
  // The arcs of neighbouring corners must not overlap, so a 200 by 80 rectangle asked for a radius
  // of 60 gets 40.
  const float r = std::clamp(radius, 0.f, std::min(half.x, half.y));
  const int segments = std::max(shape.segements / 4, 1);
  // The corners run counter-clockwise from the top right. The straight sides need no points of
  // their own, as they join one arc's end to the next arc's start.
  AddCorner(rim, centre + engine::Vec2(half.x - r, half.y - r), r, 0, segments);
  AddCorner(rim, centre + engine::Vec2(-half.x + r, half.y - r), r, 90, segments);
  AddCorner(rim, centre + engine::Vec2(-half.x + r, -half.y + r), r, 180, segments);
  AddCorner(rim, centre + engine::Vec2(half.x - r, -half.y + r), r, 270, segments);

  const auto uvAt = [&](engine::Vec2 point) {
    // The tiny lower bound keeps an empty rectangle from dividing by zero.
    const engine::Vec2 share = (point - centre + half) / glm::max(shape.size, engine::Vec2(1e-6f));
    return shape.uv.min + share * shape.uv.Size();
  };
  const int middle = AddVertex(mesh, centre, uvAt(centre), shape.color);
  for (const engine::Vec2& point : rim) AddVertex(mesh, point, uvAt(point), shape.color);
  const int count = static_cast<int>(rim.size());
  // Indices count from the returned middle vertex, so the mesh may already hold others. The
  // remainder joins the last outline point back to the first.
  for (int k = 0; k < count; ++k) AddTriangle(mesh, middle + 1 + k, middle, middle + 1 + (k + 1) % count);
}

bool CircleImage::IsInside(const std::vector<engine::Vec2>& rim, engine::Vec2 localPoint) {
  return GetCrossPointNum(rim, localPoint) % 2 == 1;
}

void CircleImage::SetSegements(int count) {
  SetAndMarkDirty(segements, std::max(count, 1));
}

void CircleImage::SetShowPercent(float percent) {
  SetAndMarkDirty(showPercent, std::clamp(percent, 0.f, 1.f));
}

bool CircleImage::IsRaycastLocationValid(engine::Vec2 /*screenPoint*/, engine::Vec2 worldPoint) const {
  return IsValid(GetTransform().ToLocal(worldPoint));
}

void CircleImage::Load(engine::Properties& properties) {
  engine::Image::Load(properties);
  // Read into a local first, so that a value from the layout is limited like one set in code.
  int count = segements;
  properties.Read("segements", count);
  SetSegements(count);
  float percent = showPercent;
  properties.Read("showPercent", percent);
  SetShowPercent(percent);
  properties.Read("radius", radius);
}

void CircleImage::OnPopulateMesh(engine::Mesh& mesh) {
  const engine::Transform& rect = GetTransform();
  mesh.SetPaint(GetPaint());
  // This also refills the rim that the tap test reads, so the two follow the same size and pivot.
  BuildCircle(mesh, _vertexList,
              {.size = rect.Size(),
               .pivot = rect.Pivot(),
               .uv = OuterUV(),
               .segements = segements,
               .showPercent = showPercent,
               .color = GetColor()});
}

int CircleImage::AddVertex(engine::Mesh& mesh, engine::Vec2 position, engine::Vec2 uv, engine::Color color) {
  return mesh.AddVertex(GetUIVertex(position, uv, color));
}

void CircleImage::AddCorner(std::vector<engine::Vec2>& outline, engine::Vec2 centre, float radius,
                            float startDegrees, int segments) {
  const float start = startDegrees * std::numbers::pi_v<float> / 180;
  const float step = std::numbers::pi_v<float> / 2 / static_cast<float>(segments);
  // Both ends of the arc are included, so 25 segments add 26 points.
  for (int i = 0; i <= segments; ++i) {
    const float angle = start + step * static_cast<float>(i);
    outline.push_back(centre + radius * engine::Vec2(std::cos(angle), std::sin(angle)));
  }
}

engine::Color CircleImage::GetOriginColor(float percent) {
  const auto channel = [percent](float grey) {
    const float value = grey * 255;
    // Moves the channel from its grey towards 255 by the given share: a grey of 60 at 0.2 becomes
    // 60 + 0.2 * 195 = 99.
    return static_cast<int>(std::lround(value + percent * (255 - value)));
  };
  return engine::Color::FromBytes(channel(GRAY_COLOR.r), channel(GRAY_COLOR.g), channel(GRAY_COLOR.b), 255);
}

int CircleImage::GetCrossPointNum(const std::vector<engine::Vec2>& rim, engine::Vec2 point) {
  int crossings = 0;
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const engine::Vec2 a = rim[i];
    const engine::Vec2 b = rim[(i + 1) % rim.size()];
    // The height check has to come first: a level edge fails it, which keeps GetX from dividing by
    // zero.
    if (IsYInRang(a, b, point.y) && GetX(a, b, point.y) > point.x) ++crossings;
  }
  return crossings;
}

bool CircleImage::IsYInRang(engine::Vec2 a, engine::Vec2 b, float y) {
  return std::min(a.y, b.y) < y && y < std::max(a.y, b.y);
}

float CircleImage::GetX(engine::Vec2 a, engine::Vec2 b, float y) {
  return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

engine::Rect CircleImage::OuterUV() const {
  // The empty rectangle gives every vertex the same picture coordinate.
  return GetSprite() ? engine::Mesh::kWholePicture : engine::Rect{};
}

}  // namespace ui
