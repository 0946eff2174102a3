// What the invitation hearts are and how to cash them out: cash out now opens the withdraw screen for the
// hearts, OK closes.
#pragma once

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace activities {

class HeartRuleForm final : public ui::UGuiForm {
 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  engine::Handle<engine::Text> varText_title;
  engine::Handle<engine::Button> varBtn_close;
  engine::Handle<engine::Text> varContent;
  engine::Handle<engine::Button> varBtn_now;
  engine::Handle<engine::Text> varBtn_now_Txt;
  engine::Handle<engine::Button> varBtn_copy;
  engine::Handle<engine::Text> varBtn_copy_Txt;
};

}  // namespace activities
