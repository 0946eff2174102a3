// The cash-out rules: a page to scroll through, and the close button.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cashout {

class WithDrawPolicyForm final : public ui::UGuiForm {
 public:
  static constexpr float kBackKeyDelay = 0.05f;

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  engine::Handle<engine::Button> varClose;
  engine::Handle<engine::Text> varTitle;
  engine::Handle<engine::Text> varContent;
  engine::Lifetime m_BackKey;
};

}  // namespace cashout
