/*
 * Collects vertices and index triples, and opens a new part only when a triangle arrives under
 * another paint than the last part's, so a paint that is set but not used leaves no part.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
  m_Vertices.clear();
  m_Indices.clear();
  m_Parts.clear();
  m_Paint = {};
}

int Mesh::AddVertex(const Vertex& vertex) {
  m_Vertices.push_back(vertex);
  return static_cast<int>(m_Vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  if (m_Parts.empty() || m_Parts.back().paint != m_Paint) {
    m_Parts.push_back({m_Paint, static_cast<int>(m_Indices.size())});
  }
  m_Indices.insert(m_Indices.end(), {a, b, c});
}

void Mesh::AddQuad(const Rect& rect, const Rect& uv, Color color, const Affine& placement) {
  const int first = AddVertex({placement.Point(rect.min), uv.min, color});
  AddVertex({placement.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color});
  AddVertex({placement.Point(rect.max), uv.max, color});
  AddVertex({placement.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color});
  // Both halves share the diagonal from the first corner to the third, so no seam shows between
  // them.
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

}  // namespace engine
