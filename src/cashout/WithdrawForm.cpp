#include "cashout/WithdrawForm.h"

#include <algorithm>
#include <utility>

#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "app/events/NotifyUpdateInviteAmountEventArgs.h"
#include "app/utility/Tools.h"
#include "cashout/WithdrawEvents.h"
#include "cashout/WithdrawExchange.h"
#include "cashout/WithdrawLevelToggleItem.h"
#include "cashout/WithdrawManager.h"
#include "cashout/WithdrawMethodToggleItem.h"
#include "core/Culture.h"
#include "core/Format.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/input/Input.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/guide/GuideConfigInfo.h"
#include "ui/UIExtension.h"

namespace cashout {
namespace {

framework::UIComponent& Forms() {
  return framework::Framework::Get<framework::UIComponent>();
}
data::UserInfos& Player() {
  return data::DataUserInfoManager::Instance().User();
}
WithdrawManager& Manager() {
  return WithdrawManager::Instance();
}
bool IsInvite() {
  return Manager().GetWithdrawType() == WithdrawType::Invite;
}

}  // namespace

void WithdrawForm::Load(engine::Properties& properties) {
  std::vector<std::string> names;
  if (properties.Read("titleSprites", names)) {
    for (std::size_t i = 0; i < titleSprite.size() && i < names.size(); ++i) titleSprite[i] = names[i];
  }
  UGuiForm::Load(properties);
}

// The field list of the layout, in this order:
//   Back Text_coin_title Text_methods Method_item_group Text_level Level_item_group Btn_withdrawal
//   Text_btn_withdraw Gold_content MethodScroll LevelScroll (method template) (level template)
//   Text_coin_exchange Btn_policy Btn_policy_text Text_money_exchange Btn_record Btn_record_text
//   Goldreward_goldbg GuideMask GuideTrm_coin GuideTrm_other GuideTxt GuideBtn GuideBtnTxt CoinExchange
//   Adaption LevelBg MethodBg Bg_invite Text_invite_title Text_invite_exchange Btn_invite_record
//   Invite_record_text InviteTip Title_us
void WithdrawForm::InitUIProperties() {
  varBack = &GetField<engine::Button>(0);
  varText_coin_title = &GetField<engine::Text>(1);
  varText_methods = &GetField<engine::Text>(2);
  varMethod_item_group = &GetFieldObject(3);
  varText_level = &GetField<engine::Text>(4);
  varLevel_item_group = &GetFieldObject(5);
  varBtn_withdrawal = &GetField<engine::Button>(6);
  varText_btn_withdraw = &GetField<engine::Text>(7);
  varGold_content = &GetFieldObject(8);
  varMethodScroll = &GetField<engine::ScrollView>(9);
  varLevelScroll = &GetField<engine::ScrollView>(10);
  varMethodItem = &GetField<WithdrawMethodToggleItem>(11);
  varLevelItem = &GetField<WithdrawLevelToggleItem>(12);
  varText_coin_exchange = &GetField<engine::Text>(13);
  varBtn_policy = &GetField<engine::Button>(14);
  varBtn_policy_text = &GetField<engine::Text>(15);
  varText_money_exchange = &GetField<engine::Text>(16);
  varBtn_record = &GetField<engine::Button>(17);
  varBtn_record_text = &GetField<engine::Text>(18);
  varGoldreward_goldbg = &GetFieldObject(19);
  varGuideMask = &GetFieldObject(20);
  varGuideTrm_coin = &GetFieldObject(21);
  varGuideTrm_other = &GetFieldObject(22);
  varGuideTxt = &GetField<engine::Text>(23);
  varGuideBtn = &GetField<engine::Button>(24);
  varGuideBtnTxt = &GetField<engine::Text>(25);
  varCoinExchange = &GetFieldObject(26);
  varAdaption = &GetFieldObject(27);
  varLevelBg = &GetFieldObject(28);
  varMethodBg = &GetFieldObject(29);
  varBg_invite = &GetFieldObject(30);
  varText_invite_title = &GetField<engine::Text>(31);
  varText_invite_exchange = &GetField<engine::Text>(32);
  varBtn_invite_record = &GetField<engine::Button>(33);
  varInvite_record_text = &GetField<engine::Text>(34);
  varInviteTip = &GetField<engine::Text>(35);
  varTitle_us = &GetField<engine::Image>(36);
  m_LevelBgIndex = varLevelBg->SiblingIndex();
  m_MethodBgIndex = varMethodBg->SiblingIndex();
}

void WithdrawForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  engine::Engine::Current().GetInput().SetMultiTouchEnabled(false);
  AddLisenter();
  RefreshUI();

  canClick = false;
  DefaultUI();
  varBg_invite->SetActive(IsInvite());
  varGold_content->SetActive(!IsInvite());
  varBtn_record->Object().SetActive(!IsInvite());
  varLevelScroll->Object().SetActive(false);

  Manager().RequestWithdrawData(WhileOpen().Bind([this](bool success) {
    if (success) OnConfig();
  }));

  if (Player().GetGuideState(kGuideId) == 0) {
    StartGuide();
  } else if (Player().IsReviewed) {
    ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::EvaluateForm);
  }
}

void WithdrawForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // A guide left half-way starts again at the next opening, with every panel back in its place.
  if (guideing) RestorePanels();
  UGuiForm::OnClose(isShutdown, userData);
}

void WithdrawForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!IsAnyGuideRunning() && ui::UIExtension::IsBackReleasedFor(*this)) Close(true);
}

void WithdrawForm::AddLisenter() {
  OnClickWhileOpen(*varBack, [this] { Close(true); });
  WhileOpen(varBtn_record->OnClick([this] { OnRecordBtnClick(); }));
  WhileOpen(varBtn_invite_record->OnClick([this] { OnRecordBtnClick(); }));
  WhileOpen(varBtn_withdrawal->OnClick([this] { OnWithdrawalsBtnClick(); }));
  WhileOpen(varBtn_policy->OnClick([this] { OnClickPolicy(); }));
  WhileOpen(varGuideBtn->OnClick([this] { GuideClick(); }));
  Listen<WithdrawToggleChangeEventArgs>(
      [this](const WithdrawToggleChangeEventArgs& event) { UpdateWithdrawMethod(event); });
  Listen<app::GlobalNotifyGoldUpdateEventArgs>([this](const auto&) { OnGoldUpdate(); });
  Listen<app::NotifyUpdateInviteAmountEventArgs>([this](const auto&) { OnInviteAmountUpdate(); });
}

void WithdrawForm::RefreshUI() {
  varText_coin_title->SetText(Localize("Withdraw.Gold_coin_reward"));
  varBtn_record_text->SetText(Localize("Withdraw.Withdrawals_record"));
  varInvite_record_text->SetText(Localize("Withdraw.Withdrawals_record"));
  varText_level->SetText(Localize("Withdraw.Withdrawal_level"));
  varText_methods->SetText(Localize("Withdraw.Withdrawal_method"));
  varText_btn_withdraw->SetText(Localize("Withdraw.Withdraw"));
  varBtn_policy_text->SetText(Localize("GetCash_Title"));
  varText_invite_title->SetText(Localize("New_Invite_8"));
  varInviteTip->SetText(Localize("New_Invite_6"));

  const bool english = IsEnglish();
  const std::size_t title = (IsInvite() ? 2 : 0) + (english ? 0 : 1);
  if (!titleSprite[title].empty()) {
    varTitle_us->SetSprite(engine::Engine::Current().GetAssets().LoadSpriteByName(titleSprite[title]));
    varTitle_us->SetNativeSize();
  }
}

void WithdrawForm::DefaultUI() {
  varText_coin_exchange->SetText("-");
  varText_money_exchange->SetText("-");
  varText_invite_exchange->SetText("-");
}

void WithdrawForm::OnConfig() {
  m_ConfigInfo = Manager().Model().WithdrawInfoData;
  if (!m_ConfigInfo) return;
  Manager().Model().SetCurrentWithdrawMethondId(m_ConfigInfo->checked_payout_type);
  UpdateWithdrawSelectLevel();
  MethodItemInit();
  LevelItemInit();
  CoinExchange();
  canClick = true;
}

void WithdrawForm::UpdateWithdrawSelectLevel() {
  WithdrawModel& model = Manager().Model();
  const auto* levels = model.GetLevelItemInfoByMethodId(model.CurrentSelectWithdrawMethondId);
  m_LevelItemsInfo = levels ? *levels : std::vector<WithdrawLevelInfo>();
  m_CurrentSelectLevelInfo.reset();
  if (m_LevelItemsInfo.empty()) return;
  m_CurrentSelectLevelInfo = m_LevelItemsInfo.front();
  model.SetCurrentWitdrawLevelId(m_CurrentSelectLevelInfo->id);
}

void WithdrawForm::MethodItemInit() {
  if (!m_ConfigInfo) return;
  const std::vector<int>& ids = m_ConfigInfo->payout_type_config;
  const int selected = Manager().Model().CurrentSelectWithdrawMethondId;
  if (m_MethodToggleItems.size() == ids.size()) {
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (!m_MethodToggleItems[i]) continue;
      m_MethodToggleItems[i]->Object().SetActive(false);
      m_MethodToggleItems[i]->Init(ids[i] == selected, ids[i]);
      m_MethodToggleItems[i]->Object().SetActive(true);
    }
    return;
  }
  for (auto& item : m_MethodToggleItems) {
    if (item) item->Object().Destroy();
  }
  m_MethodToggleItems.clear();
  for (const int id : ids) {
    auto& item = varMethodItem->Object().Clone(varMethod_item_group.Get()).Get<WithdrawMethodToggleItem>();
    item.BindUI();
    item.Init(id == m_ConfigInfo->checked_payout_type, id);
    item.Object().SetActive(true);
    m_MethodToggleItems.emplace_back(&item);
  }
  Manager().Model().SetCurrentWithdrawMethondId(m_ConfigInfo->checked_payout_type);
}

void WithdrawForm::LevelItemInit() {
  const int selected = Manager().Model().CurrentSelectWithdrawLevelId;
  if (m_LevelToggleItems.size() == m_LevelItemsInfo.size()) {
    for (std::size_t i = 0; i < m_LevelItemsInfo.size(); ++i) {
      if (!m_LevelToggleItems[i]) continue;
      m_LevelToggleItems[i]->Init(m_LevelItemsInfo[i].id == selected, m_LevelItemsInfo[i].id);
      m_LevelToggleItems[i]->Object().SetActive(true);
    }
  } else {
    for (auto& item : m_LevelToggleItems) {
      if (item) item->Object().Destroy();
    }
    m_LevelToggleItems.clear();
    for (const WithdrawLevelInfo& level : m_LevelItemsInfo) {
      auto& item = varLevelItem->Object().Clone(varLevel_item_group.Get()).Get<WithdrawLevelToggleItem>();
      item.BindUI();
      item.Init(level.id == selected, level.id);
      item.Object().SetActive(true);
      m_LevelToggleItems.emplace_back(&item);
    }
  }
  varLevelScroll->Object().SetActive(true);
}

void WithdrawForm::UpdateWithdrawMethod(const WithdrawToggleChangeEventArgs& event) {
  const auto* params = event.userData.As<WithdrawNotifyParams>();
  if (!params) return;
  WithdrawModel& model = Manager().Model();
  if (params->Type == WithdrawToggleType::Level) {
    model.SetCurrentWitdrawLevelId(params->Id);
    for (const WithdrawLevelInfo& level : m_LevelItemsInfo) {
      if (level.id == params->Id) m_CurrentSelectLevelInfo = level;
    }
  } else {
    model.SetCurrentWithdrawMethondId(params->Id);
    UpdateWithdrawSelectLevel();
  }
  MethodItemInit();
  LevelItemInit();
}

void WithdrawForm::CoinExchange() {
  if (!m_ConfigInfo) return;
  const WithdrawTypeConfig* method = Manager().Model().GetCurrentWithdrawTypeInfo();
  const std::string currency = method ? method->currency_type : std::string();
  const int rate = m_ConfigInfo->exchange_rate;
  if (IsInvite()) {
    const auto& hearts = Player().InviteWithdrawAmount;
    const core::Decimal balance = hearts ? hearts->num : core::Decimal();
    varText_invite_exchange->SetText(ui::UIExtension::FormatCoinDisplay(balance) + " ≈" + currency +
                                     InviteExchangeMoneyText(balance, rate));
    return;
  }
  const core::Decimal& gold = Player().GoldRewards.num;
  varText_coin_exchange->SetText(core::ToText(gold, "N0", core::Culture::Invariant()));
  varText_money_exchange->SetText(NormalExchangeText(gold, rate, currency, core::Culture::Current()));
}

void WithdrawForm::OnGoldUpdate() {
  if (IsInvite()) return;
  CoinExchange();
  Manager().RequestWithdrawData(WhileOpen().Bind([this](bool /*success*/) { WithDrawSuccessUpdate(); }));
}

void WithdrawForm::OnInviteAmountUpdate() {
  if (!IsInvite()) return;
  CoinExchange();
  Manager().RequestWithdrawData(WhileOpen().Bind([this](bool success) {
    if (success) WithDrawSuccessUpdate();
  }));
}

void WithdrawForm::WithDrawSuccessUpdate() {
  m_ConfigInfo = Manager().Model().WithdrawInfoData;
  if (!m_ConfigInfo) return;
  Manager().Model().SetCurrentWithdrawMethondId(m_ConfigInfo->checked_payout_type);
  UpdateWithdrawSelectLevel();
  MethodItemInit();
  LevelItemInit();
  CoinExchange();
}

void WithdrawForm::OnWithdrawalsBtnClick() {
  PlayUISound(1);
  if (!canClick || !m_CurrentSelectLevelInfo) return;
  if (!CheckWithdrawConditions()) {
    app::Tools::ShowTipsPopupForm(Localize("Withdraw.NotEnough"));
    return;
  }
  Manager().OpenWithdrawAccountForm();
}

bool WithdrawForm::CheckWithdrawConditions() const {
  if (!IsInvite()) return Player().GoldRewards.num >= core::Decimal(m_CurrentSelectLevelInfo->gold);
  const auto money = InviteExchangeMoney(
      Player().InviteWithdrawAmount ? Player().InviteWithdrawAmount->num : core::Decimal(),
      m_ConfigInfo ? m_ConfigInfo->exchange_rate : 0);
  return money && *money >= m_CurrentSelectLevelInfo->amount.num;
}

void WithdrawForm::OnRecordBtnClick() {
  if (IsAnyGuideRunning()) return;
  PlayUISound(1);
  if (canClick) Manager().OpenWithdrawRecordForm();
}

void WithdrawForm::OnClickPolicy() {
  if (game::GuideConfigInfo::Instance().isGuide) return;
  PlayUISound(1);
  if (canClick) ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::WithDrawPolicyForm);
}

bool WithdrawForm::IsAnyGuideRunning() const {
  return guideing || game::GuideConfigInfo::Instance().isGuide;
}

void WithdrawForm::SetClick(bool isClick) {
  for (auto& item : m_LevelToggleItems) {
    if (item) item->GetToggle().SetInteractable(isClick);
  }
  for (auto& item : m_MethodToggleItems) {
    if (item) item->GetToggle().SetInteractable(isClick);
  }
  varBtn_record->SetInteractable(isClick);
  varLevelScroll->SetVertical(isClick);
  varMethodScroll->SetVertical(isClick);
}

// The guide: the balance, then the tiers, then the methods, each lifted above the veil in turn.

void WithdrawForm::StartGuide() {
  guideIndex = 0;
  guideing = true;
  // The panels are lifted where the player sees them, so the content is laid out first.
  engine::Arranger::RebuildNow(*varAdaption);
  varGold_content->SetParent(varGuideTrm_coin.Get(), engine::Keep::World);
  varGuideTxt->SetText(Localize("Guide.Account"));
  varGuideBtnTxt->SetText(Localize("Guide.Next"));
  PlaceGuide(*varGold_content, true);
  varGuideMask->SetActive(true);
}

void WithdrawForm::GuideClick() {
  PlayUISound(1);
  if (!canClick) return;
  switch (guideIndex++) {
    case 0:
      SetClick(false);
      varGold_content->SetParent(varCoinExchange.Get(), engine::Keep::World);
      varGold_content->SetSiblingIndex(0);
      varAdaption->Get<engine::SizeFitter>().SetEnabled(false);
      varAdaption->Get<engine::ColumnLayout>().SetEnabled(false);
      varLevelBg->SetParent(varGuideTrm_other.Get(), engine::Keep::World);
      varGuideTxt->SetText(Localize("Guide.CashOut"));
      varGuideBtnTxt->SetText(Localize("Guide.Next"));
      PlaceGuide(*varLevelBg, true);
      break;
    case 1:
      varLevelBg->SetParent(varAdaption.Get(), engine::Keep::World);
      varLevelBg->SetSiblingIndex(m_LevelBgIndex);
      varMethodBg->SetParent(varGuideTrm_other.Get(), engine::Keep::World);
      varGuideTxt->SetText(Localize("Guide.withdrawInfo"));
      varGuideBtnTxt->SetText(Localize("Guide.Done"));
      PlaceGuide(*varMethodBg, false);
      break;
    default: {
      RestorePanels();
      SetClick(true);
      Player().SetGuideState(kGuideId, data::UserInfos::kGuideDone);
      game::GuideConfigInfo& guides = game::GuideConfigInfo::Instance();
      guides.UpLoadGuideRequest(kGuideId);
      guides.AllGuideComp();
      break;
    }
  }
}

void WithdrawForm::RestorePanels() {
  if (varGold_content->Parent() != varCoinExchange.Get()) {
    varGold_content->SetParent(varCoinExchange.Get(), engine::Keep::World);
    varGold_content->SetSiblingIndex(0);
  }
  if (varLevelBg->Parent() != varAdaption.Get()) {
    varLevelBg->SetParent(varAdaption.Get(), engine::Keep::World);
    varLevelBg->SetSiblingIndex(m_LevelBgIndex);
  }
  if (varMethodBg->Parent() != varAdaption.Get()) {
    varMethodBg->SetParent(varAdaption.Get(), engine::Keep::World);
    varMethodBg->SetSiblingIndex(m_MethodBgIndex);
  }
  varAdaption->Get<engine::ColumnLayout>().SetEnabled(true);
  varAdaption->Get<engine::SizeFitter>().SetEnabled(true);
  varGuideMask->SetActive(false);
  guideing = false;
}

void WithdrawForm::PlaceGuide(const engine::SceneObject& target, bool below) {
  // The words hang on their bubble, whose top is its pivot; the button hangs below the words.
  engine::Transform& bubble = varGuideTxt->Object().Parent()->GetTransform();
  engine::Transform& button = varGuideBtn->Object().GetTransform();
  const engine::Rect panel = target.GetTransform().WorldRect();
  const float bubbleHeight = bubble.Size().y;
  const float blockHeight = bubbleHeight + kGuideGap + button.Size().y;
  const float top = below ? panel.min.y - kGuideGap : panel.max.y + kGuideGap + blockHeight;
  bubble.SetWorldPosition({panel.Centre().x, top});
  button.SetWorldPosition({panel.Centre().x, top - bubbleHeight - kGuideGap});
}

}  // namespace cashout
