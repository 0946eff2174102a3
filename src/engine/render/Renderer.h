// Turns the scene into a draw list, and that into a frame. Nothing else draws: a frame that nobody asks for
// costs nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Bitmap;
class Picture;
class World;
struct DrawList;

class Renderer {
 public:
  explicit Renderer(World& world);
  ~Renderer();

  /// The batches of the current frame for a target of that many pixels, letterboxed. Valid until the next
  /// call.
  const DrawList& BuildDrawList(Vec2 targetSize);

  /// For runs that draw every frame: the pictures that a frame shows first are decoded and packed side by
  /// side on helper threads, which hold memory of their own.
  void PlaceSideBySide(bool sideBySide);
  /// Whether the picture's pixels are kept for drawing, so that they need not be had again.
  bool HasPlaced(const Picture& picture) const;

  /// Draws the current frame in software. Valid until the next call.
  const Bitmap& Capture(Vec2 targetSize);
  /// Writes the current frame as a PNG; throws when the file cannot be written.
  void SaveScreenshot(const std::string& path, Vec2 targetSize);

 private:
  struct State;
  std::unique_ptr<State> m_State;
};

}  // namespace engine
