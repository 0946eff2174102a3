// The order is in: a word on what comes next, and OK, which tells the lucky offer and opens the records.
#pragma once

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cashout {

class SubmitSuccessPopupForm final : public ui::UGuiForm {
 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void OnClickBack();

  engine::Handle<engine::Text> varContent;
  engine::Handle<engine::Button> varBtn_comfrim;
  engine::Handle<engine::Text> varText_btn_comfrim;
  engine::Handle<engine::Text> varTitle;
};

}  // namespace cashout
