// What the invitation hearts are and how they are cashed out: a page of text, a button that goes to the
// cash-out screen and one that closes.
#pragma once

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace activities {

class HeartRuleForm final : public ui::UGuiForm {
 public:
  static constexpr int kClickSound = 1;

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void CashOut();
  void CloseThroughManager();

  engine::Handle<engine::Text> varText_title;
  engine::Handle<engine::Button> varBtn_close;
  engine::Handle<engine::Text> varContent;
  engine::Handle<engine::Button> varBtn_now;
  engine::Handle<engine::Text> varBtn_now_Txt;
  engine::Handle<engine::Button> varBtn_copy;
  engine::Handle<engine::Text> varBtn_copy_Txt;
};

}  // namespace activities
