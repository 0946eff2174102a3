// The forms of the game by number. A number is the id of the form's row in the "UIForm" table, which
// names its layout, its group and how it opens; the invitation forms have numbers of their own, 151 to 155.
#pragma once

#include <cstdint>

namespace ui {

enum class UIFormId : std::uint8_t {
  Undefined = 0,
  DialogForm = 1,
  CoinRewardPopupForm = 50,
  ItemRewardPopupForm = 51,
  MainForm = 100,
  SettingForm = 101,
  TextPromptForm = 102,  ///< The toast, whose logic is TipsPopupForm.
  GuideForm = 103,
  PrivacyPolicyForm = 104,
  UserRuleForm = 105,
  EvaluateForm = 106,
  EvaluateSuccessForm = 107,
  AboutForm = 108,
  LoadingForm = 109,
  TurntableForm = 110,
  WebViewForm = 111,
  SelectLanguageForm = 112,
  WithdrawAccountForm = 113,
  WithdrawForm = 114,
  SubmitSuccessPopupForm = 115,
  WithdrawalsRecordForm = 116,
  WithdrawConfirmForm = 117,
  WithDrawPolicyForm = 118,
  BigRewardForm = 119,
  TaskForm = 122,
  TaskRewardPopupForm = 123,
  PhotoForm = 130,
  PhotoColoringForm = 131,
  PhotoRewardForm = 132,
  NetLoadingForm = 133,
  GameForm = 200,
  GameSettingForm = 201,
  GameTimeOverForm = 202,
  GameFailForm = 203,
  GameSuccessForm = 204,
  GameLoadingForm = 205,
  LuckyWithdrawForm = 210,
};

}  // namespace ui
