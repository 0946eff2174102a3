// What a star chest held: the gold and props it credited, each with a little pop. It closes by itself.
#pragma once

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class RowLayout;
class Text;
}  // namespace engine

namespace activities {

class TaskRewardPopupForm final : public ui::UGuiForm {
 public:
  static constexpr float kCloseAfter = 3;
  static constexpr float kTwoSpacing = -300;
  static constexpr float kThreeSpacing = -100;

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;

 private:
  engine::Handle<engine::SceneObject> m_Panel;
  engine::Handle<engine::RowLayout> git;
  engine::Handle<engine::SceneObject> gift_tips;
  engine::Handle<engine::SceneObject> gift_gold;
  engine::Handle<engine::SceneObject> gift_upset;
  float m_LaidOutSpacing = 0;
};

}  // namespace activities
