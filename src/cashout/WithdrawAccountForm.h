// Where the money goes. For the chosen payout method it shows the KYC panel first when the method asks for
// it (name, phone, e-mail), then the method's own panel: PIX (the key type, the CPF and, for a phone or
// e-mail key, the key), PagBank (account and CPF) or PayPal (account). Accounts the backend has confirmed
// are filled in and locked. Submit checks that nothing is empty, writes the pending order and opens the
// confirmation with the lines to show.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace cashout {

class WithdrawCheckDropdown;
struct WithdrawTypeConfig;

class WithdrawAccountForm final : public ui::UGuiForm {
 public:
  static constexpr int kPixMethod = 33;
  static constexpr int kPagbankMethod = 34;
  static constexpr int kPaypalMethod = 32;
  static constexpr int kPhoneType = 61;
  /// From a method panel's lower edge to the middle of its submit button, in the room that the panel's
  /// layout keeps free at its foot; the ribbon rises this far over the panel's top.
  static constexpr float kSubmitRise = 130;
  static constexpr float kRibbonRise = 130;
  /// The second PIX input's text, beside the area code or alone.
  static constexpr float kTextLeftBesideAreaCode = 150;
  static constexpr float kTextLeft = 36;
  static constexpr float kBackKeyDelay = 0.05f;

  /// The method whose panel is shown; 0 while the KYC panel is up.
  int ShownMethod() const { return m_ShownMethod; }
  bool IsKycShown() const;

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  /// The panel of a payout method, or null when the form has none.
  engine::SceneObject* PanelOf(int methodId);
  void InitUI();
  void ShowKycForm();
  void KYCLocalizationUI();
  void OnKYCSubmitClick();
  bool CheckKYCInputFormat();
  void CorrespondingWithdrawMethodShow();
  void PixLocalizationUI(const WithdrawTypeConfig& method);
  void UpdatePixAccountTypeUI(int index);
  void OnPixAccountTypeChange(int index);
  void OnPixSubmitClick();
  bool CheckPixInputFormat();
  /// The confirmation's lines of a PIX account: the CPF alone, or the key and then the CPF.
  void OpenWithdrawConfirmFormPix(int type, const std::string& account, const std::string& cpf);
  void PagbankLocalizationUI(const WithdrawTypeConfig& method);
  void OnPagbankSubmitClick();
  bool CheckPagbankInputFormat();
  void PaypalLocalizationUI(const WithdrawTypeConfig& method);
  void OnPaypalSubmitClick();
  void OpenConfirm(std::vector<std::string> lines);
  /// Lays the panel out and centres it with its submit button on the screen.
  static void PlacePanel(engine::SceneObject& panel, bool rebuild);
  /// Every character typed into an input: false refuses it.
  bool CheckInput(char32_t character);
  /// A panel's close button, which acts as a tap beside the panels.
  void OnCloseClick();
  void OnBlankAreaClick();
  const WithdrawTypeConfig* ChosenMethod() const;
  int ChosenMethodId() const;
  int PixType(int index) const;

  std::map<int, engine::Handle<engine::SceneObject>> m_type_list;
  std::vector<int> m_PixDropdownOptionIndexs;
  std::vector<int> m_PagbankDropdownOptionIndexs;
  std::vector<int> m_PaypalDropdownOptionIndexs;
  int m_currentPixDropdownIndex = 0;
  int m_currentPagbankDropdownIndex = 0;
  int m_currentPaypalDropdownIndex = 0;
  bool _isKeyBoardShow = false;
  bool m_HasConfirmedPix = false;
  int m_ShownMethod = 0;

  engine::Handle<engine::Button> bg;
  engine::Handle<engine::SceneObject> kyc;
  engine::Handle<engine::Text> kyc_title, kyc_name, kyc_phone, kyc_email, kyc_area_code;
  engine::Handle<engine::InputField> input_name, input_phone, input_email;
  engine::Handle<engine::Button> kyc_confirm, kyc_close;
  engine::Handle<engine::Text> kyc_confirm_label;

  engine::Handle<engine::SceneObject> pix, pix_bg, pix_input, pix_other;
  engine::Handle<engine::Text> pix_title, pix_type_title, pix_cpf_title, pix_other_title, pix_area_code;
  engine::Handle<WithdrawCheckDropdown> pix_dropdown;
  engine::Handle<engine::InputField> pix_cpf, pix_other_input;
  engine::Handle<engine::SceneObject> pix_other_area;
  engine::Handle<engine::Button> pix_confirm, pix_close;
  engine::Handle<engine::Text> pix_confirm_label;

  engine::Handle<engine::SceneObject> pagbank;
  engine::Handle<engine::Text> pagbank_title, pagbank_account_title, pagbank_cpf_title;
  engine::Handle<engine::InputField> pagbank_account, pagbank_cpf;
  engine::Handle<engine::Button> pagbank_confirm, pagbank_close;
  engine::Handle<engine::Text> pagbank_confirm_label;

  engine::Handle<engine::SceneObject> paypal;
  engine::Handle<engine::Text> paypal_title, paypal_account_title, paypal_tip;
  engine::Handle<engine::InputField> paypal_account;
  engine::Handle<engine::Button> paypal_confirm, paypal_close;
  engine::Handle<engine::Text> paypal_confirm_label;

  engine::Lifetime m_BackKey;
};

}  // namespace cashout
