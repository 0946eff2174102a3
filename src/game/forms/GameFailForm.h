// The fail screen: try the level again, or go home.
#pragma once

#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class GameForm;

class GameFailForm final : public ui::UGuiForm {
 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Retry();
  void GoHome();

  GameForm* gameForm = nullptr;
  engine::Text* varDes = nullptr;
  engine::Text* varRetry_text = nullptr;
  engine::Text* varHome_text = nullptr;
  engine::Button* varRetry_btn = nullptr;
  engine::Button* varHome_btn = nullptr;
  engine::SceneObject* varTitle_us = nullptr;
  engine::SceneObject* varTitle_br = nullptr;
};

/// Shows the English title in English and the Portuguese one in any other language.
void ShowTitleForLanguage(engine::SceneObject& english, engine::SceneObject& other);

}  // namespace game
