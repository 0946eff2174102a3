// The level's pause menu: go on where the level stopped, start it over, or go home; and the two sound
// switches. It is opened with the action that resumes the level's timers.
#pragma once

#include <functional>

#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class GameForm;

class GameSettingForm final : public ui::UGuiForm {
 public:
  using ResumeAction = std::function<void()>;

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Continue();
  void Restart();
  void GoHome();
  void SwitchSound();
  void SwitchMusic();

  GameForm* gameForm = nullptr;
  ResumeAction continueCallback;
  engine::Button* varContinue = nullptr;
  engine::Button* varRestart = nullptr;
  engine::Button* varHome = nullptr;
  engine::Toggle* varSound = nullptr;
  engine::Toggle* varMusic = nullptr;
  engine::Text* varContinue_text = nullptr;
  engine::Text* varRestart_text = nullptr;
  engine::Text* varHome_text = nullptr;
  engine::Text* varTitle = nullptr;
};

}  // namespace game
