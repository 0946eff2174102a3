/*
 * Shows the player's invitation balance and code, and lets them share or copy once their data have
 * arrived. OnOpen wires the buttons, puts dashes in place and asks InviteManager for the user
 * information; a successful reply sets m_Model, runs Refresh and then unlocks the buttons through
 * canClick. While the form is open, amount events rewrite the balance without another request.
 * What decides the red dot (heartNum, isGetHeart, isHeartRed) lives in the manager, so it outlasts
 * the closing of the form.
 */
#include "activities/invite/InviteForm.h"

#include "activities/invite/InviteManager.h"
#include "app/Constant.h"
#include "app/events/NotifyUpdateInviteAmountEventArgs.h"
#include "app/utility/Tools.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/setting/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "services/AndroidBridgeComponent.h"
#include "ui/UIExtension.h"
#include "ui/home/MainForm.h"

namespace activities {
namespace {

// Drops the fraction, so the red dot reacts to whole hearts: 3.90 counts as 3, and growing from
// 3.20 to 3.90 is no gain.
int WholeHearts(const core::Decimal& amount) {
  return amount.Truncate(0).ToInt();
}

// Zero while the player has no amount. Unlike InviteModel::Balance, it does not fall back to the
// last user reply.
core::Decimal PlayerAmount() {
  const auto& amount = data::DataUserInfoManager::Instance().User().InviteWithdrawAmount;
  return amount ? amount->num : core::Decimal();
}

}  // namespace

// <InviteForm fields="varText_invite_now varHeart_red varHeart_Num varShareTxt varHelpBtn varUser_invitCode
//   varBtn_inviteNow varText_copy_user_invite_code varBtn_copy varTitle_us varTitle_br varHeart_Btn">
void InviteForm::InitUIProperties() {
  // The indices follow the order of the field list above; inserting or moving a field there means
  // renumbering here.
  varText_invite_now = &GetField<engine::Text>(0);
  varHeart_red = &GetFieldObject(1);
  varHeart_Num = &GetField<engine::Text>(2);
  varShareTxt = &GetField<engine::Text>(3);
  varHelpBtn = &GetField<engine::Button>(4);
  varUser_invitCode = &GetField<engine::Text>(5);
  varBtn_inviteNow = &GetField<engine::Button>(6);
  varText_copy_user_invite_code = &GetField<engine::Text>(7);
  varBtn_copy = &GetField<engine::Button>(8);
  varTitle_us = &GetFieldObject(9);
  varTitle_br = &GetFieldObject(10);
  varHeart_Btn = &GetField<engine::Button>(11);
}

void InviteForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  engine::Engine::Current().GetInput().SetMultiTouchEnabled(false);
  WhileOpen(varHeart_Btn->OnClick([this] { OnHeart(); }));
  WhileOpen(varBtn_inviteNow->OnClick([this] { OnInvite(); }));
  WhileOpen(varBtn_copy->OnClick([this] { OnCopy(); }));
  // The help button skips the canClick test, because the rules need none of the player's data.
  WhileOpen(varHelpBtn->OnClick([this] {
    PlayUISound(kClickSound);
    InviteManager::Instance().OpenRuleForm();
  }));
  Listen<app::NotifyUpdateInviteAmountEventArgs>(
      [this](const app::NotifyUpdateInviteAmountEventArgs&) { OnAmountChanged(); });
  // A form that is opened again may still hold true from its last opening, so the lock is set
  // before the new request goes out.
  canClick = false;
  varShareTxt->SetText(Localize("New_Invite_1"));
  varText_invite_now->SetText(Localize("Invite_25"));
  varText_copy_user_invite_code->SetText(Localize("Invite_46"));
  const bool brazilian = framework::Framework::Get<framework::LocalizationComponent>().GetLanguage() ==
                         framework::Language::PortugueseBrazil;
  varTitle_br->SetActive(brazilian);
  varTitle_us->SetActive(!brazilian);
  // The dashes stay if the request fails, though an amount event can still replace the balance.
  varHeart_Num->SetText("-");
  varUser_invitCode->SetText("-");
  varHeart_red->SetActive(false);
  // On failure m_Model stays null and the buttons stay locked. On success the order matters:
  // Refresh dereferences m_Model, and canClick opens the buttons after the texts are filled.
  InviteManager::Instance().RequestInviteUserInfo(WhileOpen().Bind([this](bool success) {
    if (!success) return;
    m_Model = &InviteManager::Instance().Model();
    Refresh();
    canClick = true;
  }));
}

void InviteForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The model belongs to InviteManager; the form just lets go of its pointer.
  m_Model = nullptr;
  UGuiForm::OnClose(isShutdown, userData);
}

void InviteForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) {
    Close(true);
    GoHomeTab();
  }
}

void InviteForm::Refresh() {
  InviteManager& manager = InviteManager::Instance();
  auto& localization = framework::Framework::Get<framework::LocalizationComponent>();
  varUser_invitCode->SetText(
      localization.GetString("Invite_45", data::DataUserInfoManager::Instance().User().InviteCode));
  const core::Decimal balance = m_Model->Balance();
  varHeart_Num->SetText(FormatCoinDisplay(balance, true, 2));
  const int whole = WholeHearts(balance);
  // The first showing has no earlier count to compare with, so one whole heart is enough to make
  // the dot due. Later the count must grow: with heartNum 3, a balance of 4.20 gives 4 and sets
  // the flag, while 3.90 gives 3 and does not.
  if (!manager.isGetHeart) {
    manager.isGetHeart = true;
    manager.isHeartRed = whole > 0;
  } else if (!manager.isHeartRed && manager.heartNum < whole) {
    manager.isHeartRed = true;
  }
  // Stored after the comparison above, which needs the old count. A balance that fell lowers the
  // mark too, so a later rise counts from there.
  manager.heartNum = whole;
  const auto& settings = framework::Framework::Get<framework::SettingComponent>();
  // Until the heart button has been tapped once and the setting saved, the dot shows whatever the
  // balance is.
  varHeart_red->SetActive(!settings.Has(app::Constant::HeartRed()) || manager.isHeartRed);
}

void InviteForm::OnAmountChanged() {
  InviteManager& manager = InviteManager::Instance();
  const core::Decimal amount = PlayerAmount();
  varHeart_Num->SetText(FormatCoinDisplay(amount, true, 2));
  // m_Model is null until the first reply, and then there is no balance to compare. The test has
  // to come before heartNum is overwritten below.
  if (m_Model && !manager.isHeartRed && manager.heartNum < WholeHearts(m_Model->Balance()))
    manager.isHeartRed = true;
  manager.heartNum = WholeHearts(amount);
}

void InviteForm::OnHeart() {
  PlayUISound(kClickSound);
  if (!canClick) return;
  varHeart_red->SetActive(false);
  InviteManager& manager = InviteManager::Instance();
  manager.isHeartRed = false;
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  // The presence of the key is what Refresh tests, not its value, so it is written and saved on
  // the first tap and left alone afterwards.
  if (!settings.Has(app::Constant::HeartRed())) {
    settings.SetBool(app::Constant::HeartRed(), true);
    settings.Save();
  }
  manager.OpenHeartRuleForm();
}

void InviteForm::OnInvite() {
  PlayUISound(kClickSound);
  if (!canClick) return;
  // The configuration comes by a different request from the one canClick waits for, so it can be
  // absent here and is tested before use.
  const auto& config = InviteManager::Instance().Model().m_ConfigInfo();
  services::AndroidBridgeComponent::ShareText(config ? config->share_url : std::string(),
                                              Localize("Invite_48"));
}

void InviteForm::OnCopy() {
  PlayUISound(kClickSound);
  if (!canClick) return;
  services::AndroidBridgeComponent::CopyTextToClipboard(
      data::DataUserInfoManager::Instance().User().InviteCode);
  app::Tools::ShowTipsPopupForm(Localize("Invite_52"));
}

void InviteForm::GoHomeTab() {
  // The cast gives null when the form is absent or of another type, and the tab is then left as it
  // is.
  auto* home = dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(
      framework::Framework::Get<framework::UIComponent>(), ui::UIFormId::MainForm));
  if (home) home->GoHome();
}

}  // namespace activities
