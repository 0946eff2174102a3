// The game's dialog: a ribbon title, a message and the buttons of one of three layouts (1: cancel and
// confirm, 2: confirm alone, 3: confirm over cancel and other). It is opened by UIExtension::OpenDialog with
// DialogParams as its user data; a button runs its action with the dialog's user data and closes the form.
// Nothing in the game opens it yet.
#pragma once

#include <memory>
#include <vector>

#include "app/boot/DialogParams.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {

class DialogForm final : public UGuiForm {
 public:
  static constexpr int kModeCount = 3;

  int DialogMode() const { return m_DialogMode; }

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  struct ModeLayout {
    engine::Handle<engine::SceneObject> root;
    engine::Handle<engine::Button> confirm;
    engine::Handle<engine::Button> cancel;
    engine::Handle<engine::Button> other;
  };

  void SetLabel(engine::Handle<engine::Button> button, const std::string& text, const char* defaultKey);
  void Click(const app::boot::DialogAction& action, bool withSound);
  void Reset();

  engine::Handle<engine::SceneObject> m_Panel;
  engine::Handle<engine::Text> m_TitleText;
  engine::Handle<engine::Text> m_MessageText;
  std::vector<ModeLayout> m_ModeObjects;

  int m_DialogMode = 1;
  bool m_PauseGame = false;
  framework::UserData m_UserData;
  app::boot::DialogAction m_OnClickConfirm;
  app::boot::DialogAction m_OnClickCancel;
  app::boot::DialogAction m_OnClickOther;
};

}  // namespace ui
