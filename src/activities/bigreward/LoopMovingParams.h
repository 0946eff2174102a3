// Where the big reward's pointer is in its sweep: the pass it runs, how far along, and the cells' edges.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace activities {

struct LoopMovingParams {
  float startX = 0;
  float endX = 0;
  float t = 0;
  float speedX = 0.7f;
  engine::Vec2 cacheVector3;
  bool isMovingToTarget = false;
  bool isLoopMoving = false;
  float targetPosX = 0;
  /// [left, right] of each cell, in cell order.
  std::vector<std::array<float, 2>> levelMoveArr;
  std::function<void()> moveAfterCallback;
  float curPointPosX = 0;
  /// The cell of the last stop, from 1.
  int stopLevel = 0;
};

}  // namespace activities
