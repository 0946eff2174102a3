// A round progress image: a disc drawn as a fan of rim segments, whose rim carries the image's colour up to
// the filled share and grey beyond, with a centre that goes from grey to white as it fills. Taps outside
// the disc pass through to what lies below.
#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Image.h"

namespace ui {

class CircleImage : public engine::Image, public engine::RaycastFilter {
 public:
  /// The unfilled part of the rim.
  static constexpr engine::Color GRAY_COLOR = engine::Color::FromBytes(60, 60, 60, 255);

  /// What a disc is built from, apart from the image that it belongs to.
  struct Shape {
    engine::Vec2 size{};
    engine::Vec2 pivot{0.5f};
    /// The part of the picture that the sprite covers; empty without a sprite.
    engine::Rect uv{};
    int segements = 100;
    float showPercent = 1;
    engine::Color color;
  };

  /// Adds the disc to `mesh` with the paint that it has, and fills `rim` with its rim points, in local space.
  /// The radius is half the width on both axes, so a wide rectangle gets a disc that overflows it vertically.
  static void BuildCircle(engine::Mesh& mesh, std::vector<engine::Vec2>& rim, const Shape& shape);
  /// The variant with rounded corners: the rectangle as a fan around its middle, whose outline runs along a
  /// quarter arc of `radius` at each corner; everything in the image's colour. Nothing draws it yet.
  static void BuildRoundedRect(engine::Mesh& mesh, std::vector<engine::Vec2>& rim, const Shape& shape,
                               float radius);
  /// Whether a local point lies inside the polygon of rim points: an odd number of the edges to its right.
  static bool IsInside(const std::vector<engine::Vec2>& rim, engine::Vec2 localPoint);

  int Segements() const { return segements; }
  void SetSegements(int count);
  float ShowPercent() const { return showPercent; }
  /// Kept between 0 and 1.
  void SetShowPercent(float percent);
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }

  /// Needs a built mesh: before the image is first drawn, nothing hits it.
  bool IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Vec2 worldPoint) const override;
  bool IsValid(engine::Vec2 localPoint) const { return IsInside(_vertexList, localPoint); }

  /// The rim points of the last built mesh.
  const std::vector<engine::Vec2>& RimPoints() const { return _vertexList; }

 protected:
  void Load(engine::Properties& properties) override;
  void OnPopulateMesh(engine::Mesh& mesh) override;

 private:
  static engine::Vertex GetUIVertex(engine::Vec2 position, engine::Vec2 uv, engine::Color color) {
    return {position, uv, color};
  }
  static int AddVertex(engine::Mesh& mesh, engine::Vec2 position, engine::Vec2 uv, engine::Color color);
  /// Adds a quarter arc about `centre`, from `startDegrees` counter-clockwise, to the outline.
  static void AddCorner(std::vector<engine::Vec2>& outline, engine::Vec2 centre, float radius,
                        float startDegrees, int segments);
  static void AddTriangle(engine::Mesh& mesh, int a, int b, int c) { mesh.AddTriangle(a, b, c); }
  /// Grey when empty, white when full.
  static engine::Color GetOriginColor(float percent);
  static int GetCrossPointNum(const std::vector<engine::Vec2>& rim, engine::Vec2 point);
  /// Whether y lies strictly between the two ends' heights.
  static bool IsYInRang(engine::Vec2 a, engine::Vec2 b, float y);
  /// Where the line through a and b reaches height y.
  static float GetX(engine::Vec2 a, engine::Vec2 b, float y);

  /// The picture's rectangle that the sprite covers.
  engine::Rect OuterUV() const;

  int segements = 100;
  float showPercent = 1;
  /// For the variant with rounded corners; the disc does not use it.
  float radius = 10;
  std::vector<engine::Vec2> _vertexList;
};

}  // namespace ui
