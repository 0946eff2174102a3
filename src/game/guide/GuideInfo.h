// A richer description of a guide step than the guide table's: what to show, how a tap counts, the mask's
// shape and the hand. The guide table does not use it; GuideEvent keeps such records by guide id.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/UIFormId.h"

namespace game {

/// How the step is left.
enum class GuideClickType { Target = 0, AnyWhere = 1, Button = 2 };
/// What the step shows besides the mask.
enum class GuideShowType { None = 0, Text = 1, Finger = 2, TextAndFinger = 3 };
/// The hole's shape.
enum class GuideMaskType { Circle = 0, Rect = 1, None = 2 };
/// Where the hand points from.
enum class FingerType { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

struct GuideInfo {
  std::string text;
  ui::UIFormId form = ui::UIFormId::Undefined;
  GuideClickType clickType = GuideClickType::Target;
  GuideShowType showType = GuideShowType::None;
  GuideMaskType maskType = GuideMaskType::Rect;
  FingerType fingerType = FingerType::None;
  int nextId = 0;
  std::vector<engine::Vec2> positions;
  std::vector<engine::Handle<engine::SceneObject>> targets;
  int step = 0;
};

}  // namespace game
