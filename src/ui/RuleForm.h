// A plain rules page: a title, the rules and OK. Nothing in the game opens it yet.
#pragma once

#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {

class RuleForm final : public UGuiForm {
 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  engine::Handle<engine::SceneObject> info;
  engine::Handle<engine::Button> ok_button;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> rule_info;
};

}  // namespace ui
