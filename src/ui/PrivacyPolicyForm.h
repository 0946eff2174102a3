// The first run's consent: what the game keeps and why, a way to the terms, and Next, which stores the
// consent. The start-up closes the form once the consent is stored.
#pragma once

#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {

class PrivacyPolicyForm final : public UGuiForm {
 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  /// The back key agrees as well: start-up cannot go on without it.
  void Agree();

  engine::Handle<engine::SceneObject> content_bg;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> content;
  engine::Handle<engine::Button> Privacy_button;
  engine::Handle<engine::Text> text_privacy;
  engine::Handle<engine::Button> btn_next;
  engine::Handle<engine::Text> text_next;
};

}  // namespace ui
