// The finished picture, shown once its last star is spent. It grants nothing: the picture is the reward.
#pragma once

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace activities {

class PhotoRewardForm final : public ui::UGuiForm {
 public:
  static constexpr float kPopSeconds = 0.35f;
  static constexpr float kPopStartScale = 0.6f;
  static constexpr int kFinishedSound = 41;

 protected:
  void InitUIProperties() override;
  /// `userData`: the picture, an engine::SpriteRef.
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  engine::Handle<engine::Image> varPhoto_image;
  engine::Handle<engine::Button> varReward_btn;
  engine::Handle<engine::Text> varReward_text;
  engine::Handle<engine::SceneObject> varTitle_us;
  engine::Handle<engine::SceneObject> varTitle_br;
  engine::Handle<engine::SceneObject> varPanel;
  engine::Handle<engine::SceneObject> varBurst;
};

}  // namespace activities
