// How invitations work: a page of rules and a back button.
#pragma once

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace activities {

class InviteRuleForm final : public ui::UGuiForm {
 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  engine::Handle<engine::Button> varBtn_back;
  engine::Handle<engine::Text> varText_title;
  engine::Handle<engine::Text> varRule_content;
};

}  // namespace activities
