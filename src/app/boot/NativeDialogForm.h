// The boot dialog: a title, a message and up to three buttons in one of several layouts. Start-up puts it
// up to force an update of the app, before any form of the game can be loaded.
#pragma once

#include <vector>

#include "app/boot/DialogParams.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace app::boot {

class NativeDialogForm final : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kPopStartScale = 0.8f;

  /// Shows the layout of the mode and the texts, and keeps the actions. Null parameters are refused.
  void OnOpen(const DialogParams* dialogParams);

  /// Run that button's action with the user data, then close.
  void OnConfirmButtonClick();
  void OnCancelButtonClick();
  void OnOtherButtonClick();

  int DialogMode() const { return m_DialogMode; }
  bool PausedGame() const { return m_PauseGame; }

 protected:
  void Load(engine::Properties& properties) override;
  void OnCreate() override;

 private:
  void ShowMode(int mode);
  void SetLabels(const std::string& confirm, const std::string& cancel, const std::string& other);
  void Click(const DialogAction& action);
  /// Resets the dialog to its first state; it stays where it is on the screen.
  void Close();
  void PopIn();

  engine::Handle<engine::Text> m_TitleText;
  engine::Handle<engine::Text> m_MessageText;
  engine::Handle<engine::SceneObject> m_Panel;
  std::vector<engine::Handle<engine::SceneObject>> m_ModeObjects;
  std::vector<engine::Handle<engine::Text>> m_ConfirmTexts;
  std::vector<engine::Handle<engine::Text>> m_CancelTexts;
  std::vector<engine::Handle<engine::Text>> m_OtherTexts;
  std::vector<engine::Handle<engine::Button>> m_ConfirmButtons;
  std::vector<engine::Handle<engine::Button>> m_CancelButtons;
  std::vector<engine::Handle<engine::Button>> m_OtherButtons;

  int m_DialogMode = 1;
  bool m_PauseGame = false;
  framework::UserData m_UserData;
  DialogAction m_OnClickConfirm;
  DialogAction m_OnClickCancel;
  DialogAction m_OnClickOther;
};

}  // namespace app::boot
