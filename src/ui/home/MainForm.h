// The home screen, the hub between levels: the gold, the level on Play, the level stars, the big-reward
// bar, the wheel's spins and the task dot; the entry of every activity; and the bottom tabs Tasks, Home and
// Invite. After every refresh it asks the backend whether the rating prompt is due, and right after the
// first level it points at the Withdraw button.
#pragma once

#include <optional>
#include <string>

#include "data/RewardItem.h"
#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "engine/task/Task.h"
#include "ui/UGuiForm.h"
#include "ui/UIFormId.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace net {
class InternalWebRequestSuccessEventArgs;
}

namespace ui {

class MainForm final : public UGuiForm {
 public:
  static constexpr int kHomeTab = 0;
  static constexpr int kTaskTab = 1;
  static constexpr int kInviteTab = 2;
  /// The withdraw guide waits this long on a refresh that is not the opening.
  static constexpr float kGuideDelaySeconds = 0.35f;
  static constexpr float kGuideHandDrop = 30;
  static constexpr float kGuideTextDrop = 300;

  /// The full refresh. With a level's reward, the coin popup credits it and the rating check follows its
  /// close; without one the check runs at once.
  void RefreshMainUI(const std::optional<data::RewardItem>& rewardItem, bool isOpen);
  /// Selects the Home tab without closing anything.
  void GoHome();
  /// Hides the colouring entry once every card is coloured, and centres Play.
  void SetStarBtnActive();
  /// The task dot follows whether a task or chest waits to be collected.
  void RefreshTaskRed(bool haveDoneTaskOrReward);
  /// After a big-reward claim: an empty bar, or no button when no chance is left today.
  void InitBigRewardUI();
  void UpBigrewardUI(bool isNewDaily);
  /// The big-reward bar from the player's counts.
  void RefreshBigRewardBar();
  /// The wheel's badge shows the spins left.
  void RefreshTurntableRed();

  /// Opens the lucky offer while it is on; the column's own entry button does the same.
  void OnClickOpenLuckyWithdraw();

  bool IsGuideing() const { return isGuideing; }
  int IsEvaluateRequestId() const { return IsEvaluateRequestID; }

 protected:
  void InitUIProperties() override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnPause() override;

 private:
  void OnGoldUpdate();
  void OnAcrossDays();
  /// Asks for the big-reward figures; the bar follows the reply.
  void RequestBigPackInfo();
  /// Asks for the wheel's figures; the badge follows the reply.
  void RequestTurntableConfig();
  void OnHomeTab();
  void OnTaskTab();
  void OnInviteTab();
  /// False when the task form is playing its star animation, which the tab change would cut off.
  bool CloseTaskForm();
  void CloseInviteForm();
  void ShowTab(int tab);
  void OnWithdraw();
  void OnSettings();
  void SetEntryButtonsInteractable(bool interactable);
  void ShowWithdrawGuide();
  void EndWithdrawGuide();
  /// The pill that holds the gold icon and label.
  engine::SceneObject& GoldPanel() const;
  void UpdateEvaluate();
  engine::Task<> RequestEvaluate();
  void OnEvaluateReply(const net::InternalWebRequestSuccessEventArgs& event);
  /// Opens the form when the game has its layout, else says that it is on its way.
  void OpenOrSayComing(int form, framework::UserData userData = {});
  void SayComing();

  engine::Handle<engine::SceneObject> varGold_icon;
  engine::Handle<engine::Text> varGold_num;
  engine::Handle<engine::Button> varWithdraw;
  engine::Handle<engine::Text> varWithdraw_text;
  engine::Handle<engine::Text> varStar_num;
  engine::Handle<engine::Button> varSet;
  engine::Handle<engine::Button> varReward;
  engine::Handle<engine::Text> varReward_text;
  engine::Handle<engine::Slider> varReward_Slider;
  engine::Handle<engine::Button> varH5;
  engine::Handle<engine::Text> varH5_text;
  engine::Handle<engine::Button> varPicture;
  engine::Handle<engine::Text> varPicture_text;
  engine::Handle<engine::Button> varHome_btn;
  engine::Handle<engine::Button> varTask_btn;
  engine::Handle<engine::Button> varPlay_btn;
  engine::Handle<engine::Text> varPlay_Level_text;
  engine::Handle<engine::Button> varStar;
  engine::Handle<engine::SceneObject> varTop;
  engine::Handle<engine::SceneObject> varDown;
  engine::Handle<engine::SceneObject> varHome_choose;
  engine::Handle<engine::SceneObject> varTask_choose;
  engine::Handle<engine::Text> varRewardVaule;
  engine::Handle<engine::SceneObject> varReward_red;
  engine::Handle<engine::SceneObject> varStar_red;
  engine::Handle<engine::SceneObject> varTask_red;
  engine::Handle<engine::Text> varTurntable_red_num_text;
  engine::Handle<engine::Button> varTurntable;
  engine::Handle<engine::Button> varInvite_btn;
  engine::Handle<engine::SceneObject> varInvite_choose;
  engine::Handle<engine::Text> varTurntable_text;
  engine::Handle<engine::SceneObject> varInviteHelp;
  engine::Handle<engine::Text> varPlay_start_text;
  engine::Handle<engine::Text> varGuideTxt;
  engine::Handle<engine::SceneObject> varGuideTrm;
  engine::Handle<engine::SceneObject> varGuideMask;
  engine::Handle<engine::SceneObject> varGuideHandAni;
  engine::Handle<engine::SceneObject> varactivity_right_node;

  bool isGuideing = false;
  int IsEvaluateRequestID = 0;
  /// Where the gold panel and Withdraw sit when no guide has lifted them.
  engine::Handle<engine::SceneObject> m_GoldPanelParent;
  engine::Handle<engine::SceneObject> m_WithdrawParent;
  /// The pending withdraw-guide step of the last refresh.
  engine::Lifetime m_GuideStep;
  engine::Lifetime m_HandBob;
  /// The tabs' names, which a change of language rewrites.
  engine::Handle<engine::Text> m_TaskLabel;
  engine::Handle<engine::Text> m_HomeLabel;
  engine::Handle<engine::Text> m_InviteLabel;
};

}  // namespace ui
