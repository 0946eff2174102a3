// One line of a chest's tip: the reward's icon and its amount.
#pragma once

#include "data/RewardItem.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace activities {

class TipRewardItem {
 public:
  explicit TipRewardItem(engine::SceneObject& line) : m_Line(line) {}

  /// Shows the reward at local x `x`.
  void SetRewardInfo(const data::RewardItem& item, float x);
  void Hide();

 private:
  void Bind();

  engine::Handle<engine::SceneObject> m_Line;
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> num;
  bool m_Bound = false;
};

}  // namespace activities
