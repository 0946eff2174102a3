// The Invite tab of the home screen: the invitation balance in hearts, the player's code to copy, and the
// button that shares an invitation.
#pragma once

#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace activities {

class InviteManager;
class InviteModel;

class InviteForm final : public ui::UGuiForm {
 public:
  static constexpr int kClickSound = 1;

  /// The buttons act once the player's invitation data have arrived.
  bool canClick = false;

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void Refresh();
  void OnAmountChanged();
  void OnHeart();
  void OnInvite();
  void OnCopy();
  void GoHomeTab();

  engine::Handle<engine::Text> varText_invite_now;
  engine::Handle<engine::SceneObject> varHeart_red;
  engine::Handle<engine::Text> varHeart_Num;
  engine::Handle<engine::Text> varShareTxt;
  engine::Handle<engine::Button> varHelpBtn;
  engine::Handle<engine::Text> varUser_invitCode;
  engine::Handle<engine::Button> varBtn_inviteNow;
  engine::Handle<engine::Text> varText_copy_user_invite_code;
  engine::Handle<engine::Button> varBtn_copy;
  engine::Handle<engine::SceneObject> varTitle_us;
  engine::Handle<engine::SceneObject> varTitle_br;
  engine::Handle<engine::Button> varHeart_Btn;
  InviteModel* m_Model = nullptr;
};

}  // namespace activities
