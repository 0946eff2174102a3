// A two-button confirmation: a title, a question, and confirm and cancel, each of which runs its action and
// closes the form. The back key counts as cancel. It is opened with ConfirmSelectParams as its user data.
#pragma once

#include <memory>

#include "ui/ConfirmSelectParams.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {

class ConfirmSelectForm final : public UGuiForm {
 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Choose(bool confirm, bool withSound);

  engine::Handle<engine::Text> text_title;
  engine::Handle<engine::Text> text_content;
  engine::Handle<engine::Button> btn_confirm;
  engine::Handle<engine::Button> btn_cancel;
  engine::Handle<engine::SceneObject> m_Panel;
  std::shared_ptr<ConfirmSelectParams> m_Params;
};

}  // namespace ui
