// The terms and the privacy policy in full. Reached from the home screen's settings, it returns there.
#pragma once

#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ui {

class UserRuleForm final : public UGuiForm {
 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Leave(bool withSound);

  engine::Handle<engine::SceneObject> info;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> content;
  engine::Handle<engine::Button> btn_close;
  engine::Handle<engine::Image> mask;
};

}  // namespace ui
