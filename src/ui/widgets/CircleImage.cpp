#include "ui/widgets/CircleImage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/layout/Properties.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace ui {

void CircleImage::BuildCircle(engine::Mesh& mesh, std::vector<engine::Vec2>& rim, const Shape& shape) {
  rim.clear();
  const float w = shape.size.x;
  const float h = shape.size.y;
  const int n = std::max(shape.segements, 1);
  const engine::Vec2 uvScale{w != 0 ? shape.uv.Width() / w : 0, h != 0 ? shape.uv.Height() / h : 0};
  // The middle of the sprite's own rectangle, which need not start at the picture's corner.
  const engine::Vec2 uvCentre = shape.uv.Centre();

  const engine::Vec2 centre{w * (0.5f - shape.pivot.x), h * (0.5f - shape.pivot.y)};
  AddVertex(mesh, centre, uvCentre, GetOriginColor(shape.showPercent));

  const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
  const int coloured = static_cast<int>(std::floor(shape.showPercent * static_cast<float>(n))) + 1;
  float angle = 0;
  rim.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    const engine::Vec2 offset = w / 2 * engine::Vec2(std::cos(angle), std::sin(angle));
    const engine::Vec2 position = centre + offset;
    AddVertex(mesh, position, uvCentre + uvScale * offset, i < coloured ? shape.color : GRAY_COLOR);
    rim.push_back(position);
    angle += step;
  }
  for (int k = 1; k <= n; ++k) AddTriangle(mesh, k, 0, k + 1);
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
  BuildCircle(mesh, _vertexList,
              {.size = rect.Size(),
               .pivot = rect.Pivot(),
               .uv = OuterUV(),
               .segements = segements,
               .showPercent = showPercent,
               .color = GetColor()});
}

int CircleImage::AddVertex(engine::Mesh& mesh, engine::Vec2 position, engine::Vec2 uv, engine::Color color) {
  return mesh.AddVertex({position, uv, color});
}

engine::Color CircleImage::GetOriginColor(float percent) {
  const auto channel = [percent](float grey) {
    const float value = grey * 255;
    return static_cast<int>(std::lround(value + percent * (255 - value)));
  };
  return engine::Color::FromBytes(channel(GRAY_COLOR.r), channel(GRAY_COLOR.g), channel(GRAY_COLOR.b), 255);
}

int CircleImage::GetCrossPointNum(const std::vector<engine::Vec2>& rim, engine::Vec2 point) {
  int crossings = 0;
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const engine::Vec2 a = rim[i];
    const engine::Vec2 b = rim[(i + 1) % rim.size()];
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
  return GetSprite() ? engine::Mesh::kWholePicture : engine::Rect{};
}

}  // namespace ui
