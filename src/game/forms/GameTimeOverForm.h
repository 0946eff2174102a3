// Time is up: a rewarded ad wins the player more seconds, once a level, while the bar fills; when it is full,
// or the ad fails, or the player backs out, the level is lost.
#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class GameForm;

class GameTimeOverForm final : public ui::UGuiForm {
 public:
  static constexpr int kTimeOverSound = 17;
  /// The warning sound plays again after this long.
  static constexpr float kRepeatSoundSeconds = 3.7f;

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Revive();
  /// Closes the offer and opens the fail form.
  void Fail();

  engine::Tween downTime;
  GameForm* gameForm = nullptr;
  engine::Tween timeSoundTween;
  std::optional<int> timeSound;
  engine::Text* varAddtime_text = nullptr;
  engine::Text* varTips_text = nullptr;
  engine::Button* varRevive_btn = nullptr;
  engine::Text* varRevive_text = nullptr;
  engine::Image* varMask = nullptr;
  engine::SceneObject* varTitle_us = nullptr;
  engine::SceneObject* varTitle_br = nullptr;
};

}  // namespace game
