// The triangles of one graphic, in its local space, grouped into parts by the picture that they show.
#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

class Picture;

struct Vertex {
  Vec2 position{};
  Vec2 uv{};  ///< (0, 0) is the picture's bottom left and (1, 1) its top right.
  Color color;
};

enum class Blend { Normal, Add };

/// How triangles are filled.
struct Paint {
  const Picture* picture = nullptr;  ///< Null for plain colour. The graphic keeps it alive.
  bool grey = false;
  Blend blend = Blend::Normal;

  bool operator==(const Paint&) const = default;
};

class Mesh {
 public:
  static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

  /// A run of indices; it ends where the next part begins.
  struct Part {
    Paint paint;
    int firstIndex = 0;
  };

  void Clear();

  /// For the triangles that are added from now on.
  void SetPaint(const Paint& paint) { m_Paint = paint; }

  /// Answers the vertex's index.
  int AddVertex(const Vertex& vertex);
  /// Either winding is drawn.
  void AddTriangle(int a, int b, int c);
  void AddQuad(const Rect& rect, const Rect& uv, Color color, const Affine& placement = {});

  std::vector<Vertex>& Vertices() { return m_Vertices; }
  const std::vector<Vertex>& Vertices() const { return m_Vertices; }
  const std::vector<int>& Indices() const { return m_Indices; }
  const std::vector<Part>& Parts() const { return m_Parts; }

 private:
  std::vector<Vertex> m_Vertices;
  std::vector<int> m_Indices;
  std::vector<Part> m_Parts;
  Paint m_Paint;
};

}  // namespace engine
