#include "cashout/WithdrawAccountForm.h"

#include <algorithm>
#include <any>
#include <utility>

#include "app/utility/Tools.h"
#include "cashout/WithdrawCheckDropdown.h"
#include "cashout/WithdrawManager.h"
#include "core/Format.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Arranger.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "net/ParamArray.h"
#include "ui/UIExtension.h"

namespace cashout {
namespace {

WithdrawModel& Model() {
  return WithdrawManager::Instance().Model();
}

/// A display line of the confirmation: method, account type and account, joined by "^_".
std::string Line(int method, int type, const std::string& account) {
  return core::Format("{0}^_{1}^_{2}", method, type, account);
}

void Lock(engine::InputField& input, bool locked) {
  input.SetInteractable(!locked);
}

}  // namespace

void WithdrawAccountForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  engine::SceneObject& root = Object();
  bg = &root.Get<engine::Button>("bg");

  kyc = &root.At("KYC");
  kyc_title = &root.Get<engine::Text>("KYC/bg/kyc_title");
  kyc_name = &root.Get<engine::Text>("KYC/bg/kyc_name");
  kyc_phone = &root.Get<engine::Text>("KYC/bg/kyc_phone");
  kyc_email = &root.Get<engine::Text>("KYC/bg/kyc_email");
  input_name = &root.Get<engine::InputField>("KYC/bg/input_name");
  input_phone = &root.Get<engine::InputField>("KYC/bg/input_phone");
  input_email = &root.Get<engine::InputField>("KYC/bg/input_email");
  kyc_area_code = &root.Get<engine::Text>("KYC/bg/input_phone/text_area_code");
  kyc_confirm = &root.Get<engine::Button>("KYC/bg/btn_confirm");
  kyc_confirm_label = &root.Get<engine::Text>("KYC/bg/btn_confirm/btn_withdraw");
  kyc_close = &root.Get<engine::Button>("KYC/bg/close");

  pix = &root.At("type_33");
  pix_bg = &root.At("type_33/bg");
  pix_title = &root.Get<engine::Text>("type_33/bg/title");
  pix_input = &root.At("type_33/bg/Input");
  pix_type_title = &root.Get<engine::Text>("type_33/bg/Input/account_type/title");
  pix_dropdown = &root.Get<WithdrawCheckDropdown>("type_33/bg/Input/account_type/type/Dropdown");
  pix_cpf_title = &root.Get<engine::Text>("type_33/bg/Input/cpfid/title");
  pix_cpf = &root.Get<engine::InputField>("type_33/bg/Input/cpfid/cpfidInput");
  pix_other = &root.At("type_33/bg/Input/other");
  pix_other_title = &root.Get<engine::Text>("type_33/bg/Input/other/title");
  pix_other_input = &root.Get<engine::InputField>("type_33/bg/Input/other/otherInput");
  pix_area_code = &root.Get<engine::Text>("type_33/bg/Input/other/otherInput/text_area_code");
  pix_other_area = &root.At("type_33/bg/Input/other/otherInput/Text Area");
  pix_confirm = &root.Get<engine::Button>("type_33/btn_confirm");
  pix_confirm_label = &root.Get<engine::Text>("type_33/btn_confirm/btn_withdraw");
  pix_close = &root.Get<engine::Button>("type_33/bg/title/close");

  pagbank = &root.At("type_34");
  pagbank_title = &root.Get<engine::Text>("type_34/bg/title");
  pagbank_account_title = &root.Get<engine::Text>("type_34/bg/Input/account/title");
  pagbank_cpf_title = &root.Get<engine::Text>("type_34/bg/Input/other/title");
  pagbank_account = &root.Get<engine::InputField>("type_34/bg/Input/account/accountInput");
  pagbank_cpf = &root.Get<engine::InputField>("type_34/bg/Input/other/otherInput");
  pagbank_confirm = &root.Get<engine::Button>("type_34/btn_confirm");
  pagbank_confirm_label = &root.Get<engine::Text>("type_34/btn_confirm/btn_withdraw");
  pagbank_close = &root.Get<engine::Button>("type_34/bg/title/close");

  paypal = &root.At("type_32");
  paypal_title = &root.Get<engine::Text>("type_32/bg/title");
  paypal_account_title = &root.Get<engine::Text>("type_32/bg/Input/account/title");
  paypal_account = &root.Get<engine::InputField>("type_32/bg/Input/account/accountInput");
  paypal_tip = &root.Get<engine::Text>("type_32/bg/32_text");
  paypal_confirm = &root.Get<engine::Button>("type_32/btn_confirm");
  paypal_confirm_label = &root.Get<engine::Text>("type_32/btn_confirm/btn_withdraw");
  paypal_close = &root.Get<engine::Button>("type_32/bg/title/close");

  // One panel a payout method the configuration offers, by its name.
  if (const auto& config = Model().WithdrawInfoData) {
    for (const int id : config->payout_type_config) {
      if (engine::SceneObject* panel = root.Find(core::Format("type_{0}", id))) {
        m_type_list[id] = panel;
      } else {
        core::Log::Error("The account form has no panel for payout method {0}", id);
      }
    }
  }
}

void WithdrawAccountForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  WhileOpen(bg->OnClick([this] { OnBlankAreaClick(); }));
  for (engine::Button* close : {kyc_close.Get(), pix_close.Get(), pagbank_close.Get(), paypal_close.Get()}) {
    WhileOpen(close->OnClick([this] { OnCloseClick(); }));
  }
  WhileOpen(kyc_confirm->OnClick([this] { OnKYCSubmitClick(); }));
  WhileOpen(pix_confirm->OnClick([this] { OnPixSubmitClick(); }));
  WhileOpen(pagbank_confirm->OnClick([this] { OnPagbankSubmitClick(); }));
  WhileOpen(paypal_confirm->OnClick([this] { OnPaypalSubmitClick(); }));
  WhileOpen(pix_dropdown->OnValueChanged([this](int index) { OnPixAccountTypeChange(index); }));
  for (engine::InputField* input :
       {input_name.Get(), input_phone.Get(), input_email.Get(), pix_cpf.Get(), pix_other_input.Get(),
        pagbank_account.Get(), pagbank_cpf.Get(), paypal_account.Get()}) {
    WhileOpen(input->CheckCharacters([this](char32_t character) { return CheckInput(character); }));
  }
  _isKeyBoardShow = false;
  InitUI();
}

void WithdrawAccountForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // The panel's height follows its rows at the end of a frame; its button follows the panel.
  if (const auto panel = m_type_list.find(m_ShownMethod); panel != m_type_list.end() && panel->second) {
    PlacePanel(*panel->second, false);
  }
  if (ui::UIExtension::IsBackReleasedFor(*this)) {
    engine::DelayedCall(m_BackKey, kBackKeyDelay, [this] {
      if (IsOpen()) Close(true);
    }).SetRealTime();
  }
}

const WithdrawTypeConfig* WithdrawAccountForm::ChosenMethod() const {
  return Model().GetChosenWithdrawTypeInfo();
}

int WithdrawAccountForm::ChosenMethodId() const {
  const auto& choice = Model().Choice();
  return choice ? choice->methodId : Model().CurrentSelectWithdrawMethondId;
}

bool WithdrawAccountForm::IsKycShown() const {
  return kyc && kyc->IsActiveSelf();
}

engine::SceneObject* WithdrawAccountForm::PanelOf(int methodId) {
  const auto panel = m_type_list.find(methodId);
  if (panel != m_type_list.end() && panel->second) return panel->second.Get();
  // A method offered later than the form was built still finds its panel by name.
  engine::SceneObject* found = Object().Find(core::Format("type_{0}", methodId));
  if (found) m_type_list.insert_or_assign(methodId, engine::Handle<engine::SceneObject>(found));
  return found;
}

void WithdrawAccountForm::InitUI() {
  const WithdrawTypeConfig* method = ChosenMethod();
  if (!method || !PanelOf(ChosenMethodId())) {
    core::Log::Error("The account form has no panel for payout method {0}", ChosenMethodId());
    app::Tools::ShowTipsPopupForm(Localize("Withdraw.MethodUnavailable"));
    Close(true);
    return;
  }
  if (method->kyc_necessary) {
    ShowKycForm();
  } else {
    CorrespondingWithdrawMethodShow();
  }
}

// The KYC panel.

void WithdrawAccountForm::ShowKycForm() {
  const auto& config = Model().WithdrawInfoData;
  const auto* confirmed = config && config->confirm_account.kyc ? &*config->confirm_account.kyc : nullptr;
  for (engine::InputField* input : {input_name.Get(), input_phone.Get(), input_email.Get()}) {
    Lock(*input, confirmed != nullptr);
  }
  if (confirmed) {
    input_email->SetValue(confirmed->email);
    input_name->SetValue(confirmed->name);
    input_phone->SetValue(confirmed->phone);
  }
  KYCLocalizationUI();
  m_ShownMethod = 0;
  kyc->SetActive(true);
  PopIn(kyc->At("bg"));
  for (engine::SceneObject* panel : {pix.Get(), pagbank.Get(), paypal.Get()}) panel->SetActive(false);
}

void WithdrawAccountForm::KYCLocalizationUI() {
  kyc_title->SetText(Localize("Withdraw.KYC"));
  kyc_name->SetText(Localize("Withdraw.Name"));
  kyc_phone->SetText(Localize("Withdraw.Phone"));
  kyc_email->SetText(Localize("Withdraw.Email"));
  input_name->Placeholder().SetText(Localize("Withdraw.Your_name"));
  input_phone->Placeholder().SetText(Localize("Withdraw.Enter_61"));
  input_email->Placeholder().SetText(Localize("Withdraw.Enter_62"));
  kyc_confirm_label->SetText(Localize("Withdraw.Withdraw"));
  const auto& config = Model().WithdrawInfoData;
  kyc_area_code->SetLiteralText(config ? config->area_code : std::string());
  // The phone's digits start after the area code.
  input_phone->Label().Object().Parent()->GetTransform().Stretch(kTextLeftBesideAreaCode, 14, 36, 10);
}

void WithdrawAccountForm::OnKYCSubmitClick() {
  PlayUISound(1);
  if (!CheckKYCInputFormat()) return;
  Model().SetUserKycInfo(input_name->Value(), input_phone->Value(), input_email->Value());
  CorrespondingWithdrawMethodShow();
}

bool WithdrawAccountForm::CheckKYCInputFormat() {
  for (const auto& [input, message] :
       {std::pair{input_name.Get(), "Withdraw.Your_name"}, std::pair{input_phone.Get(), "Withdraw.Enter_61"},
        std::pair{input_email.Get(), "Withdraw.Enter_62"}}) {
    if (input->Value().empty()) {
      app::Tools::ShowTipsPopupForm(Localize(message));
      return false;
    }
  }
  return true;
}

// The method panels.

void WithdrawAccountForm::CorrespondingWithdrawMethodShow() {
  const WithdrawTypeConfig* method = ChosenMethod();
  const int id = ChosenMethodId();
  if (method) {
    PixLocalizationUI(*method);
    PagbankLocalizationUI(*method);
    PaypalLocalizationUI(*method);
  }
  kyc->SetActive(false);
  engine::SceneObject* panel = PanelOf(id);
  for (auto& [other, object] : m_type_list) {
    if (object) object->SetActive(other == id);
  }
  if (!panel) return;  // InitUI has said so and closed the form
  m_ShownMethod = id;
  PlacePanel(*panel, true);
  PopIn(panel->At("bg"));
}

int WithdrawAccountForm::PixType(int index) const {
  return index >= 0 && index < static_cast<int>(m_PixDropdownOptionIndexs.size())
             ? m_PixDropdownOptionIndexs[index]
             : kCpfAccountType;
}

void WithdrawAccountForm::PixLocalizationUI(const WithdrawTypeConfig& method) {
  pix_title->SetText(Localize("Withdraw.Withdraw_information"));
  pix_cpf_title->SetText(Localize("Withdraw.option_60"));
  pix_cpf->Placeholder().SetText(Localize("Withdraw.Enter_60"));
  pix_type_title->SetText(Localize("Withdraw.Pix_account_type"));
  pix_confirm_label->SetText(Localize("Withdraw.Withdraw"));

  m_PixDropdownOptionIndexs = method.account_type_config;
  std::vector<engine::Dropdown::Option> options;
  engine::Assets& assets = engine::Engine::Current().GetAssets();
  for (const int type : m_PixDropdownOptionIndexs) {
    // Each key type has its own icon, whatever its place in the list.
    options.push_back({Localize(core::Format("Withdraw.option_{0}", type)),
                       assets.LoadSpriteByName(core::Format("Withdraw/type_{0}", type))});
  }
  pix_dropdown->SetOptions(std::move(options));
  m_HasConfirmedPix = false;
  pix_dropdown->SetValue(0);
  m_currentPixDropdownIndex = 0;
  UpdatePixAccountTypeUI(0);

  const auto& config = Model().WithdrawInfoData;
  const auto* confirmed = config && config->confirm_account.pix ? &*config->confirm_account.pix : nullptr;
  const auto known = confirmed ? std::find(m_PixDropdownOptionIndexs.begin(), m_PixDropdownOptionIndexs.end(),
                                           confirmed->account_type)
                               : m_PixDropdownOptionIndexs.end();
  if (confirmed && known == m_PixDropdownOptionIndexs.end()) {
    // A confirmed key of a type this method no longer offers can't be shown: the player enters a new one.
    core::Log::Warning("The confirmed PIX key's type {0} is not offered", confirmed->account_type);
    confirmed = nullptr;
  }
  m_HasConfirmedPix = confirmed != nullptr;
  Lock(*pix_cpf, m_HasConfirmedPix);
  Lock(*pix_other_input, m_HasConfirmedPix);
  pix_dropdown->SetInteractable(!m_HasConfirmedPix);
  if (confirmed) {
    m_currentPixDropdownIndex = static_cast<int>(known - m_PixDropdownOptionIndexs.begin());
    pix_cpf->SetValue(confirmed->cpf_id);
    pix_other_input->SetValue(confirmed->account);
  }
  pix_dropdown->SetValue(m_currentPixDropdownIndex);
  UpdatePixAccountTypeUI(m_currentPixDropdownIndex);
}

void WithdrawAccountForm::OnPixAccountTypeChange(int index) {
  m_currentPixDropdownIndex = index;
  UpdatePixAccountTypeUI(index);
}

void WithdrawAccountForm::UpdatePixAccountTypeUI(int index) {
  const int type = PixType(index);
  const bool cpfOnly = type == kCpfAccountType;
  const bool phone = type == kPhoneType;
  pix_other->SetActive(!cpfOnly);
  pix_area_code->Object().SetActive(phone);
  const auto& config = Model().WithdrawInfoData;
  pix_area_code->SetLiteralText(config ? config->area_code : std::string());
  pix_other_area->GetTransform().Stretch(phone ? kTextLeftBesideAreaCode : kTextLeft, 14, 36, 10);
  pix_other_title->SetText(Localize(core::Format("Withdraw.option_{0}", type)));
  pix_other_input->Placeholder().SetText(Localize(core::Format("Withdraw.Enter_{0}", type)));
  if (!m_HasConfirmedPix) pix_other_input->SetValue("");
  PlacePanel(*pix, true);
}

void WithdrawAccountForm::PlacePanel(engine::SceneObject& panel, bool rebuild) {
  engine::SceneObject& bg = panel.At("bg");
  if (rebuild) {
    if (engine::SceneObject* input = bg.Find("Input")) engine::Arranger::RebuildNow(*input);
    engine::Arranger::RebuildNow(bg);
  }
  engine::Transform& box = bg.GetTransform();
  engine::Transform& submit = panel.At("btn_confirm").GetTransform();
  // The panel with its ribbon in the middle of the screen, the button inside its foot.
  const float height = box.Size().y;
  const float top = (height - kRibbonRise) / 2;
  box.SetAnchoredPosition({0, top});
  submit.SetAnchoredPosition({0, top - height + kSubmitRise});
}

void WithdrawAccountForm::OnPixSubmitClick() {
  PlayUISound(1);
  if (!CheckPixInputFormat()) return;
  const int type = PixType(m_currentPixDropdownIndex);
  const std::string cpf = pix_cpf->Value();
  const std::string account = type == kCpfAccountType ? cpf : pix_other_input->Value();
  WithdrawModel& model = Model();
  model.SetWithdrawAccountInfo(type, account);
  model.SetWithdrawCpfidInfo(cpf);
  model.SetWithdrawAmount();
  OpenWithdrawConfirmFormPix(type, account, cpf);
}

void WithdrawAccountForm::OpenWithdrawConfirmFormPix(int type, const std::string& account,
                                                     const std::string& cpf) {
  const int method = ChosenMethodId();
  if (type == kCpfAccountType) {
    OpenConfirm({Line(method, kCpfAccountType, cpf)});
  } else {
    OpenConfirm({Line(method, type, account), Line(method, kCpfAccountType, cpf)});
  }
}

bool WithdrawAccountForm::CheckPixInputFormat() {
  const int type = PixType(m_currentPixDropdownIndex);
  if (type != kCpfAccountType && pix_other_input->Value().empty()) {
    app::Tools::ShowTipsPopupForm(Localize(core::Format("Withdraw.Enter_{0}", type)));
    return false;
  }
  if (pix_cpf->Value().empty()) {
    app::Tools::ShowTipsPopupForm(Localize("Withdraw.Enter_CPF_ID"));
    return false;
  }
  return true;
}

void WithdrawAccountForm::PagbankLocalizationUI(const WithdrawTypeConfig& method) {
  pagbank_title->SetText(Localize("Withdraw.Withdraw_information"));
  pagbank_account_title->SetText(Localize("Withdraw.Pagbank_account_type"));
  pagbank_cpf_title->SetText(Localize("Withdraw.option_60"));
  pagbank_cpf->Placeholder().SetText(Localize("Withdraw.Enter_60"));
  pagbank_account->Placeholder().SetText(Localize("Withdraw.Enter_pagbank"));
  pagbank_confirm_label->SetText(Localize("Withdraw.Withdraw"));
  m_PagbankDropdownOptionIndexs = method.account_type_config;
  m_currentPagbankDropdownIndex = 0;
  const auto& config = Model().WithdrawInfoData;
  const auto* confirmed =
      config && config->confirm_account.pagbank ? &*config->confirm_account.pagbank : nullptr;
  Lock(*pagbank_account, confirmed != nullptr);
  Lock(*pagbank_cpf, confirmed != nullptr);
  if (confirmed) {
    pagbank_cpf->SetValue(confirmed->cpf_id);
    pagbank_account->SetValue(confirmed->account);
  }
}

void WithdrawAccountForm::OnPagbankSubmitClick() {
  PlayUISound(1);
  if (!CheckPagbankInputFormat()) return;
  const int type =
      m_PagbankDropdownOptionIndexs.empty() ? kCpfAccountType : m_PagbankDropdownOptionIndexs.front();
  const std::string account = pagbank_account->Value();
  const std::string cpf = pagbank_cpf->Value();
  WithdrawModel& model = Model();
  model.SetWithdrawAccountInfo(type, account);
  model.SetWithdrawCpfidInfo(cpf);
  model.SetWithdrawAmount();
  const int method = ChosenMethodId();
  OpenConfirm({Line(method, type, account), Line(method, kCpfAccountType, cpf)});
}

bool WithdrawAccountForm::CheckPagbankInputFormat() {
  if (pagbank_account->Value().empty()) {
    app::Tools::ShowTipsPopupForm(Localize("Withdraw.Enter_pagbank"));
    return false;
  }
  if (pagbank_cpf->Value().empty()) {
    app::Tools::ShowTipsPopupForm(Localize("Withdraw.Enter_60"));
    return false;
  }
  return true;
}

void WithdrawAccountForm::PaypalLocalizationUI(const WithdrawTypeConfig& method) {
  const auto& config = Model().WithdrawInfoData;
  const auto* confirmed =
      config && config->confirm_account.paypal ? &*config->confirm_account.paypal : nullptr;
  Lock(*paypal_account, confirmed != nullptr);
  if (confirmed) paypal_account->SetValue(confirmed->account);
  paypal_title->SetText(Localize("Withdraw.Withdraw_information"));
  paypal_account_title->SetText(Localize("Withdraw.Paypal_account_type"));
  paypal_account->Placeholder().SetText(Localize("Withdraw.Enter_paypal"));
  paypal_tip->SetText(Localize("GetCash_PayPalTip"));
  paypal_confirm_label->SetText(Localize("Withdraw.Withdraw"));
  m_PaypalDropdownOptionIndexs = method.account_type_config;
  m_currentPaypalDropdownIndex = 0;
}

void WithdrawAccountForm::OnPaypalSubmitClick() {
  PlayUISound(1);
  const std::string account = paypal_account->Value();
  if (account.empty()) {
    app::Tools::ShowTipsPopupForm(Localize("Withdraw.Error.Paypal"));
    return;
  }
  const int type = m_PaypalDropdownOptionIndexs.empty() ? 0 : m_PaypalDropdownOptionIndexs.front();
  WithdrawModel& model = Model();
  model.SetUserKycInfo("", "", "");
  model.SetWithdrawAccountInfo(type, account);
  model.SetWithdrawCpfidInfo(account);
  model.SetWithdrawAmount();
  OpenConfirm({Line(ChosenMethodId(), type, account)});
}

void WithdrawAccountForm::OpenConfirm(std::vector<std::string> lines) {
  std::vector<std::any> values;
  values.reserve(lines.size());
  for (std::string& line : lines) values.emplace_back(std::move(line));
  ui::UIExtension::OpenUIForm(framework::Framework::Get<framework::UIComponent>(),
                              ui::UIFormId::WithdrawConfirmForm, net::ParamArray::Acquire(std::move(values)));
}

bool WithdrawAccountForm::CheckInput(char32_t character) {
  _isKeyBoardShow = true;
  return !app::Tools::CheckIllegalCharInput(character);
}

void WithdrawAccountForm::OnCloseClick() {
  OnBlankAreaClick();
}

void WithdrawAccountForm::OnBlankAreaClick() {
  if (_isKeyBoardShow) {
    _isKeyBoardShow = false;
    return;
  }
  PlayUISound(1);
  Close(true);
}

}  // namespace cashout
