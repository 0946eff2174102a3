// The desktop window: resizable, sharp on dense displays, letterboxed. It shows draw lists on the GPU, or in
// software where there is none. Its events are read by the input layer.
#pragma once

#include <memory>
#include <string>

#include "engine/Geometry.h"

namespace engine {

class Bitmap;
class Sprite;
struct DrawList;

class Window {
 public:
  /// Throws std::runtime_error when there is no display.
  Window(const std::string& title, Vec2 size);
  ~Window();

  void SetIcon(const Sprite& icon);

  /// In real pixels, which on a dense display are more than the points of mouse events.
  Vec2 PixelSize() const;
  bool IsMinimised() const;

  /// From a mouse event's point to the screen (layout units from the bottom left); may lie outside it.
  Vec2 ToScreen(Vec2 windowPoint, Vec2 screenSize) const;

  /// window.Show(engine.GetRenderer().BuildDrawList(window.PixelSize())). Waits for the display's refresh
  /// where the driver offers that, so the frame loop still needs a limit of its own.
  void Show(const DrawList& drawList);
  /// Reads back what the last Show() drew, as the display shows it.
  Bitmap Capture() const;
  /// Whether frames are drawn on the GPU, rather than by the software rasterizer.
  bool IsAccelerated() const;

 private:
  struct State;
  std::unique_ptr<State> m_State;
};

}  // namespace engine
