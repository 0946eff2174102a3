// One slot of the reward list popup: the reward's icon at its own size (props a little larger) and its
// amount.
#pragma once

#include "data/RewardItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace activities {

class RewardPopItem final : public engine::Component {
 public:
  static constexpr float kPropEnlargement = 1.2f;

  void ShowReward(const data::RewardItem& reward);

 private:
  void Bind();

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> num;
  bool m_Bound = false;
};

}  // namespace activities
