/*
 * Runs the home screen: its entry buttons, three tabs, gold and reward figures, withdraw guide and
 * rating request. OnOpen subscribes to events and clicks, selects the home tab and calls
 * RefreshMainUI, which draws what is stored and asks the managers for newer data; their replies
 * redraw single parts. The tab handlers share UIExtension::currentClickFormID, which outlives the
 * form. The guide moves two widgets to another parent, so whatever ends it has to go through
 * EndWithdrawGuide.
 */
#include "ui/home/MainForm.h"

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "activities/balloon/BalloonManager.h"
#include "activities/bigreward/BigRewardManager.h"
#include "activities/invite/InviteManager.h"
#include "activities/tasks/TaskForm.h"
#include "activities/tasks/TaskManager.h"
#include "activities/webview/WebViewController.h"
#include "activities/wheel/RefershTurntableInfoEventArgs.h"
#include "activities/wheel/TurntableFormManager.h"
#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "app/events/LanguageChangeCompleteEventArgs.h"
#include "app/events/NotifyActiveEntryBtnInMainForm.h"
#include "app/events/NotifyActivityBtnInitEventArgs.h"
#include "app/events/NotifyRefreshAcrossDays.h"
#include "app/utility/Tools.h"
#include "cashout/WithdrawManager.h"
#include "core/Culture.h"
#include "core/Format.h"
#include "core/Log.h"
#include "data/AssetUtility.h"
#include "data/DRUIForm.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/GameManager.h"
#include "net/InternalWebRequestEvents.h"
#include "net/ReadReply.h"
#include "net/WebRequestExtension.h"
#include "net/WebResponse.h"
#include "ui/UIExtension.h"
#include "ui/home/CoinRewardPopupForm.h"
#include "ui/home/EvaluateRequests.h"

namespace ui {
namespace {

/// The invitation forms, which the invitations feature numbers.
constexpr int kInviteFormId = 151;
constexpr float kHandBob = 18;
constexpr float kHandBobSeconds = 0.45f;

framework::UIComponent& Forms() {
  return framework::Framework::Get<framework::UIComponent>();
}
data::UserInfos& Player() {
  return data::DataUserInfoManager::Instance().User();
}
data::DataActivityInfoManager& Activities() {
  return data::DataActivityInfoManager::Instance();
}

}  // namespace

// The field list of the layout, in this order:
//   varGold_icon varGold_num varWithdraw varWithdraw_text varStar_num varSet varReward varReward_text
//   varReward_Slider varH5 varH5_text varPicture varPicture_text varHome_btn varTask_btn varPlay_btn
//   varPlay_Level_text varStar varTop varDown varHome_choose varTask_choose varRewardVaule varReward_red
//   varStar_red varTask_red varTurntable_red_num_text varTurntable varInvite_btn varInvite_choose
//   varTurntable_text varInviteHelp varPlay_start_text varGuideTxt varGuideTrm varGuideMask varGuideHandAni
//   varactivity_right_node
void MainForm::InitUIProperties() {
  // Each number is a position in the list above; a name inserted in the middle shifts every index
  // after it.
  varGold_icon = &GetFieldObject(0);
  varGold_num = &GetField<engine::Text>(1);
  varWithdraw = &GetField<engine::Button>(2);
  varWithdraw_text = &GetField<engine::Text>(3);
  varStar_num = &GetField<engine::Text>(4);
  varSet = &GetField<engine::Button>(5);
  varReward = &GetField<engine::Button>(6);
  varReward_text = &GetField<engine::Text>(7);
  varReward_Slider = &GetField<engine::Slider>(8);
  varH5 = &GetField<engine::Button>(9);
  varH5_text = &GetField<engine::Text>(10);
  varPicture = &GetField<engine::Button>(11);
  varPicture_text = &GetField<engine::Text>(12);
  varHome_btn = &GetField<engine::Button>(13);
  varTask_btn = &GetField<engine::Button>(14);
  varPlay_btn = &GetField<engine::Button>(15);
  varPlay_Level_text = &GetField<engine::Text>(16);
  varStar = &GetField<engine::Button>(17);
  varTop = &GetFieldObject(18);
  varDown = &GetFieldObject(19);
  varHome_choose = &GetFieldObject(20);
  varTask_choose = &GetFieldObject(21);
  varRewardVaule = &GetField<engine::Text>(22);
  varReward_red = &GetFieldObject(23);
  varStar_red = &GetFieldObject(24);
  varTask_red = &GetFieldObject(25);
  varTurntable_red_num_text = &GetField<engine::Text>(26);
  varTurntable = &GetField<engine::Button>(27);
  varInvite_btn = &GetField<engine::Button>(28);
  varInvite_choose = &GetFieldObject(29);
  varTurntable_text = &GetField<engine::Text>(30);
  varInviteHelp = &GetFieldObject(31);
  varPlay_start_text = &GetField<engine::Text>(32);
  varGuideTxt = &GetField<engine::Text>(33);
  varGuideTrm = &GetFieldObject(34);
  varGuideMask = &GetFieldObject(35);
  varGuideHandAni = &GetFieldObject(36);
  varactivity_right_node = &GetFieldObject(37);
  // Both original parents are noted here, before the guide can move the widgets, since
  // EndWithdrawGuide puts them back under these.
  m_GoldPanelParent = GoldPanel().Parent();
  // The three tab labels are looked up by name rather than through the field list, and
  // RefreshMainUI skips any that is missing.
  m_TaskLabel = varTask_btn->Object().Get<engine::Text>("label");
  m_HomeLabel = varHome_btn->Object().Get<engine::Text>("label");
  m_InviteLabel = varInvite_btn->Object().Get<engine::Text>("label");
  m_WithdrawParent = varWithdraw->Object().Parent();
}

void MainForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  Listen<app::GlobalNotifyGoldUpdateEventArgs>([this](const auto&) { OnGoldUpdate(); });
  // A language change redraws every text without a reward, and with isOpen false, so a guide that
  // is due starts after its delay.
  Listen<app::LanguageChangeCompleteEventArgs>([this](const auto&) { RefreshMainUI(std::nullopt, false); });
  Listen<app::NotifyRefreshAcrossDays>([this](const auto&) { OnAcrossDays(); });
  Listen<activities::RefershTurntableInfoEventArgs>([this](const auto&) { RefreshTurntableRed(); });
  Listen<app::NotifyActiveEntryBtnInMainForm>([this](const app::NotifyActiveEntryBtnInMainForm& event) {
    // An event whose user data is not a bool is ignored and leaves the buttons as they are.
    if (const bool* active = event.userData.As<bool>()) SetEntryButtonsInteractable(*active);
  });
  Listen<net::InternalWebRequestSuccessEventArgs>(
      [this](const net::InternalWebRequestSuccessEventArgs& event) { OnEvaluateReply(event); });

  OnClickWhileOpen(*varPlay_btn, [this] { OpenOrSayComing(static_cast<int>(UIFormId::GameLoadingForm)); });
  OnClickWhileOpen(*varWithdraw, [this] { OnWithdraw(); });
  OnClickWhileOpen(*varReward, [] { activities::BigRewardManager::Instance().ShowBigRewardForm(true); });
  OnClickWhileOpen(*varTurntable,
                   [] { activities::TurntableFormManager::Instance().CheckOpenTurntableForm(); });
  OnClickWhileOpen(*varH5, [] { activities::WebViewController::Instance().OpenWebViewForm(); });
  OnClickWhileOpen(*varPicture, [this] { OpenOrSayComing(static_cast<int>(UIFormId::PhotoForm)); });
  OnClickWhileOpen(*varStar, [this] { OpenOrSayComing(static_cast<int>(UIFormId::PhotoColoringForm)); });
  OnClickWhileOpen(*varSet, [this] { OnSettings(); });
  // The tab handlers play the click sound themselves, so that a click on the tab already chosen
  // stays silent.
  WhileOpen(varHome_btn->OnClick([this] { OnHomeTab(); }));
  WhileOpen(varTask_btn->OnClick([this] { OnTaskTab(); }));
  WhileOpen(varInvite_btn->OnClick([this] { OnInviteTab(); }));

  // A home screen opened anew starts on its own tab, whatever tab a former one was left on.
  GoHome();
  // Hidden before the refresh, not after it, because RefreshMainUI may start the guide at once and
  // show the mask again.
  varGuideMask->SetActive(false);
  RefreshMainUI(std::nullopt, true);
  activities::BalloonManager::Instance().ShowBalloon(Object());
  RequestTurntableConfig();
  RefreshTurntableRed();
  framework::Events().Fire(this, app::NotifyActivityBtnInitEventArgs::Create(varactivity_right_node));
}

void MainForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // Cancels a guide still waiting for its delay; one already showing is undone by the next line,
  // so the gold panel and the withdraw button are back in place for the next opening.
  m_GuideStep.End();
  if (isGuideing) EndWithdrawGuide();
  // GetInstance may return null, as it can when the managers are already gone, so the result is
  // checked here, while OnOpen uses Instance directly.
  if (auto* balloons = activities::BalloonManager::GetInstance()) {
    balloons->StopRountine();
    balloons->UnSpawn();
  }
  UGuiForm::OnClose(isShutdown, userData);
}

void MainForm::OnPause() {
  UGuiForm::OnPause();
  // The balloon stays still until the next day or the next opening.
  if (auto* balloons = activities::BalloonManager::GetInstance()) balloons->StopRountine();
}

// Redraws the whole screen from stored data and requests what may have changed. A rewardItem is
// paid out through the coin popup. isOpen tells an opening, where a due guide starts at once, from
// a later refresh, where it waits kGuideDelaySeconds.
void MainForm::RefreshMainUI(const std::optional<data::RewardItem>& rewardItem, bool isOpen) {
  isGuideing = false;
  OnGoldUpdate();
  varWithdraw_text->SetText(Localize("Main.Withdraw"));
  varPlay_start_text->SetText(Localize("Main.Play"));
  varReward_text->SetText(Localize("Main.Reward"));
  varH5_text->SetText(Localize("Main.Game"));
  varPicture_text->SetText(Localize("Main.Picture"));
  varTurntable_text->SetText(Localize("Main.Wheel"));
  for (const auto& [label, key] : {std::pair{&m_TaskLabel, "Main.Task"}, std::pair{&m_HomeLabel, "Main.Home"},
                                   std::pair{&m_InviteLabel, "Main.Invite"}}) {
    if (*label) (*label)->SetText(Localize(key));
  }
  const game::GameManager& game = game::GameManager::Instance();
  varPlay_Level_text->SetText(core::Format(Localize("Main.LevelNum"), game.currentLevel));
  varStar_num->SetText(core::ToText(game.starNum, "N0"));
  RequestBigPackInfo();
  SetStarBtnActive();

  // Ends a guide start left waiting by an earlier refresh, so two refreshes in a row lead to one
  // guide.
  m_GuideStep.End();
  const data::UserInfos& player = Player();
  // The withdraw guide is due only while its own state is 0 and the first level's guide is done.
  if (player.GetGuideState(data::UserInfos::kWithdrawGuide) == 0 &&
      player.GetGuideState(data::UserInfos::kFirstLevelGuide) == data::UserInfos::kGuideDone) {
    // Locked already during the delay, so the player cannot open another screen before the guide
    // appears; EndWithdrawGuide unlocks them.
    SetEntryButtonsInteractable(false);
    if (isOpen) {
      ShowWithdrawGuide();
    } else {
      engine::DelayedCall(m_GuideStep, kGuideDelaySeconds, [this] { ShowWithdrawGuide(); }).SetRealTime();
    }
  }
  varStar_red->SetActive(game.starNum > 0);
  activities::TaskManager::Instance().TaskRequest();

  // With a reward, the rating request waits until the coin popup closes, so the prompt does not
  // cover the flying coins. Without one it goes out immediately.
  if (rewardItem) {
    CoinRewardPopupForm::Show(CoinRewardParam::kLevelRewardType, rewardItem->num,
                              [this] { UpdateEvaluate(); });
  } else {
    UpdateEvaluate();
  }
}

void MainForm::OnGoldUpdate() {
  // The invariant culture keeps the digit grouping the same in every language, for example
  // 1,234,567.
  varGold_num->SetText(core::ToText(Player().GoldRewards.num, "N0", core::Culture::Invariant()));
}

// Sets the tab without a sound and without closing other forms, unlike OnHomeTab, which answers a
// click.
void MainForm::GoHome() {
  UIExtension::currentClickFormID = kHomeTab;
  ShowTab(kHomeTab);
}

// Sets only what is visible; currentClickFormID is the caller's task. The invite tab swaps the top
// bar for varInviteHelp, whose active state OnSettings reads later.
void MainForm::ShowTab(int tab) {
  varHome_choose->SetActive(tab == kHomeTab);
  varTask_choose->SetActive(tab == kTaskTab);
  varInvite_choose->SetActive(tab == kInviteTab);
  varTop->SetActive(tab != kInviteTab);
  varInviteHelp->SetActive(tab == kInviteTab);
}

void MainForm::SetStarBtnActive() {
  // A button already hidden needs no further check, and nothing in this method shows it again.
  if (!varStar->Object().IsActiveSelf()) return;
  const data::CardInfo& card = *Activities().m_cardInfo;
  // Cards count from 1 and total_progress from 0, so card n has its total at n - 1. The size test
  // must stand before the indexing, or a short list would be read past its end.
  const bool allColoured = card.card_id == data::CardInfo::kLastCard &&
                           card.total_progress.size() >= data::CardInfo::kLastCard &&
                           card.card_progress == card.total_progress[data::CardInfo::kLastCard - 1];
  if (!allColoured) return;
  varStar->Object().SetActive(false);
  engine::Transform& play = varPlay_btn->Object().GetTransform();
  // The play button moves to x = 0 and keeps its height, now that the star button beside it is
  // gone.
  play.SetLocalPosition({0, play.LocalPosition().y});
}

void MainForm::RefreshTaskRed(bool haveDoneTaskOrReward) {
  varTask_red->SetActive(haveDoneTaskOrReward);
}

// Draws the stored progress of the big reward, or hides its button when LeftCount is 0. It makes
// no request, so it can run both before and after a reply.
void MainForm::RefreshBigRewardBar() {
  const data::LevelBigPackInfo& pack = *Activities().m_LevelBigPackInfo;
  if (pack.LeftCount == 0) {
    varReward->Object().SetActive(false);
    return;
  }
  varReward->Object().SetActive(true);
  const int required = pack.RequiredLevelCount;
  // The cast avoids integer division: 3 of 5 levels give 0.6, not 0. A requirement of 0 shows a
  // full bar instead of dividing by zero.
  varReward_Slider->SetValue(required > 0 ? static_cast<float>(pack.ClearedLevelCount) / required : 1.0f);
  varRewardVaule->SetText(core::Format("{0}/{1}", pack.ClearedLevelCount, required));
  // Lit from the moment the requirement is met, so at 5/5 but not at 4/5.
  varReward_red->SetActive(pack.ClearedLevelCount >= required);
}

void MainForm::InitBigRewardUI() {
  UpBigrewardUI(false);
}

// Shows an empty bar, such as 0/5, whatever the stored cleared count is; RefreshBigRewardBar shows
// the real one. The argument has no effect.
void MainForm::UpBigrewardUI(bool /*isNewDaily*/) {
  const data::LevelBigPackInfo& pack = *Activities().m_LevelBigPackInfo;
  if (pack.LeftCount == 0) {
    varReward->Object().SetActive(false);
    return;
  }
  varReward->Object().SetActive(true);
  varReward_Slider->SetValue(0);
  varRewardVaule->SetText(core::Format("{0}/{1}", 0, pack.RequiredLevelCount));
  varReward_red->SetActive(false);
}

void MainForm::RefreshTurntableRed() {
  const int frequency = Activities().m_TurntableInfo->WheelFrequency;
  // The badge is the parent of the number, so hiding it removes both, and at 0 the text can keep
  // its old value unseen.
  engine::SceneObject* badge = varTurntable_red_num_text->Object().Parent();
  if (frequency > 0) {
    varTurntable_red_num_text->SetText(std::to_string(frequency));
    if (badge) badge->SetActive(true);
  } else if (badge) {
    badge->SetActive(false);
  }
}

void MainForm::RequestBigPackInfo() {
  // Drawn at once from stored figures, so the bar is not blank while the request runs, then again
  // on the reply.
  RefreshBigRewardBar();
  // The reply may come after the form has closed or been destroyed, so the callback holds a handle
  // and checks it instead of capturing this.
  activities::BigRewardManager::Instance().BigPackInfoRequest([form = engine::Handle<MainForm>(*this)] {
    if (form && form->IsOpen()) form->RefreshBigRewardBar();
  });
}

void MainForm::RequestTurntableConfig() {
  // Both reply flags are ignored: after success or failure the badge is redrawn from the stored
  // wheel count.
  activities::TurntableFormManager::Instance().RequestTurntableConfig(
      [form = engine::Handle<MainForm>(*this)](bool /*success*/, bool /*isNewDay*/) {
        if (form && form->IsOpen()) form->RefreshTurntableRed();
      });
}

void MainForm::OnAcrossDays() {
  // The balloon, the big-reward figures, the wheel and the daily tasks start the new day from their
  // managers; what the home screen shows of them follows their replies.
  activities::BalloonManager::Instance().ShowBalloon(Object());
  RequestBigPackInfo();
  RequestTurntableConfig();
  RefreshTurntableRed();
  activities::TaskManager::Instance().TaskRequest();
}

void MainForm::OnHomeTab() {
  if (UIExtension::currentClickFormID == kHomeTab) return;
  PlayUISound(1);
  // The task form may refuse to close, so this comes before any tab state changes; a refused click
  // leaves the screen as it was, apart from the sound.
  if (!CloseTaskForm()) return;
  UIExtension::currentClickFormID = kHomeTab;
  CloseInviteForm();
  ShowTab(kHomeTab);
}

void MainForm::OnTaskTab() {
  if (UIExtension::currentClickFormID == kTaskTab) return;
  PlayUISound(1);
  // No form can refuse this switch, so the tab is recorded first and the invite form is closed
  // after it.
  UIExtension::currentClickFormID = kTaskTab;
  CloseInviteForm();
  OpenOrSayComing(static_cast<int>(UIFormId::TaskForm));
  ShowTab(kTaskTab);
}

void MainForm::OnInviteTab() {
  if (UIExtension::currentClickFormID == kInviteTab) return;
  PlayUISound(1);
  if (!CloseTaskForm()) return;
  // Recorded before the call because the manager opens its form only while this tab holds. The
  // highlight changes later, in the completion, so the former tab stays lit until then.
  UIExtension::currentClickFormID = kInviteTab;
  // The invite manager opens its form while this tab holds, then runs this completion.
  activities::InviteManager::Instance().OpenInviteForm(WhileOpen().Bind([this] { ShowTab(kInviteTab); }));
}

// Returns true when the way is clear, which includes the case where no task form is open; false
// means the caller must drop the tab change.
bool MainForm::CloseTaskForm() {
  // The task form refuses to be left while its star animation plays; it tells through its showAnim flag.
  if (UGuiForm* tasks = UIExtension::GetUIForm(Forms(), UIFormId::TaskForm)) {
    if (const auto* form = dynamic_cast<const activities::TaskForm*>(tasks); form && form->showAnim)
      return false;
    UIExtension::CloseUIForm(Forms(), *tasks);
  }
  return true;
}

void MainForm::CloseInviteForm() {
  if (UGuiForm* invite = UIExtension::GetUIForm(Forms(), kInviteFormId)) {
    UIExtension::CloseUIForm(Forms(), *invite);
  }
}

void MainForm::OnWithdraw() {
  // The guide ends once the withdraw screen has opened; while the level screen is open nothing opens.
  cashout::WithdrawManager::Instance().OpenWithdrawForm(cashout::WithdrawType::Normal,
                                                        WhileOpen().Bind([this] { EndWithdrawGuide(); }));
}

void MainForm::OnSettings() {
  // The same button serves two purposes: while the invite tab shows its help node it opens the
  // invitation rules, otherwise the settings.
  if (varInviteHelp->IsActiveSelf()) {
    activities::InviteManager::Instance().OpenRuleForm();
    return;
  }
  UIExtension::OpenUIForm(Forms(), UIFormId::SettingForm, this);
}

// The withdraw button is not in this list, so it stays clickable while the guide locks the others.
void MainForm::SetEntryButtonsInteractable(bool interactable) {
  for (engine::Button* button :
       {varPlay_btn.Get(), varStar.Get(), varTurntable.Get(), varSet.Get(), varPicture.Get()}) {
    if (button) button->SetInteractable(interactable);
  }
}

// Points the player to the withdraw button. The gold panel and that button move under the guide's
// node, and a hand beside them bobs until EndWithdrawGuide stops it and moves both widgets back.
void MainForm::ShowWithdrawGuide() {
  isGuideing = true;
  varGuideTxt->SetText(Localize("Guide.withdraw"));
  // Keeping the world position means that neither widget jumps on screen when its parent changes.
  GoldPanel().SetParent(varGuideTrm.Get(), engine::Keep::World);
  varWithdraw->Object().SetParent(varGuideTrm.Get(), engine::Keep::World);
  const engine::Vec2 target = varWithdraw->Object().GetTransform().WorldPosition();
  varGuideHandAni->GetTransform().SetWorldPosition({target.x, target.y - kGuideHandDrop});
  // The words sit on their bubble, which moves with them.
  engine::SceneObject& words = *varGuideTxt->Object().Parent();
  // Only the height follows the button; the bubble keeps its own x.
  words.GetTransform().SetWorldPosition({words.GetTransform().WorldPosition().x, target.y - kGuideTextDrop});
  varGuideMask->SetActive(true);
  m_HandBob.End();
  // Read after the hand has been placed, and in local space because LocalMoveTo works there. From
  // a rest of (0, 0) the hand goes to (18, -18) and back, 0.45 s each way.
  const engine::Vec2 rest = varGuideHandAni->GetTransform().LocalPosition();
  engine::Sequence bob = engine::NewSequence(m_HandBob);
  bob.Append(engine::LocalMoveTo(*varGuideHandAni, {rest.x + kHandBob, rest.y - kHandBob}, kHandBobSeconds)
                 .SetEase(engine::Ease::InOutSine))
      .Append(engine::LocalMoveTo(*varGuideHandAni, rest, kHandBobSeconds).SetEase(engine::Ease::InOutSine));
  bob.SetLoops(-1);
  bob.SetRealTime();
}

engine::SceneObject& MainForm::GoldPanel() const {
  // Found through the label each time, so it is the same panel whether it hangs in its usual place
  // or under the guide's node.
  return *varGold_num->Object().Parent();
}

void MainForm::EndWithdrawGuide() {
  // Every opening of the withdraw screen ends up here, so without a running guide this must change
  // nothing.
  if (!isGuideing) return;
  isGuideing = false;
  m_HandBob.End();
  if (m_GoldPanelParent) GoldPanel().SetParent(m_GoldPanelParent.Get(), engine::Keep::World);
  if (m_WithdrawParent) varWithdraw->Object().SetParent(m_WithdrawParent.Get(), engine::Keep::World);
  varGuideMask->SetActive(false);
  SetEntryButtonsInteractable(true);
}

void MainForm::UpdateEvaluate() {
  // The coin popup's callback can arrive after the home screen has closed, and then no request is
  // sent.
  if (!IsOpen()) return;
  WhileOpen().Run(RequestEvaluate());
}

engine::Task<> MainForm::RequestEvaluate() {
  const int userId = Player().UserID;
  std::vector<std::any> args{std::string(IsEvaluateRequest::kPath), userId};
  // Only the serial id comes back here; the reply itself arrives as an event, and OnEvaluateReply
  // matches it against this id.
  IsEvaluateRequestID = co_await net::WebRequestExtension::Request<IsEvaluateRequest>(std::move(args), this);
}

void MainForm::OnEvaluateReply(const net::InternalWebRequestSuccessEventArgs& event) {
  // The success event is shared by other web requests, so both sender and id must match. A newer
  // rating request replaces the stored id, and a late reply to the older one is then dropped.
  if (event.UserData != this || event.SerialId != IsEvaluateRequestID) return;
  const auto reply = net::ReadReply<IsEvaluateInfo>(IsEvaluateRequest::kPath, event.GetWebResponseBytes());
  // Anything but code 0 with data present leaves the player's state unchanged and opens no prompt.
  if (!reply || reply->code != 0 || !reply->data) return;
  Player().SetReviewed(reply->data->is_pop_ups);
  // Despite its name, the flag set from is_pop_ups means here that the prompt is wanted: true
  // opens it.
  if (Player().IsReviewed) UIExtension::OpenUIForm(Forms(), UIFormId::EvaluateForm);
}

// Opens a form only if it has a layout; otherwise a short notice appears, so a button for such a
// form still gives an answer.
void MainForm::OpenOrSayComing(int form, framework::UserData userData) {
  if (UIExtension::HasUIFormLayout(form)) {
    UIExtension::OpenUIForm(Forms(), form, std::move(userData));
  } else {
    SayComing();
  }
}

void MainForm::SayComing() {
  app::Tools::ShowTipsPopupForm(Localize("Main.Coming"));
}

}  // namespace ui
