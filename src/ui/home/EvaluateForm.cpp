/*
 * Asks for a star rating and passes the answer on. SelectStars keeps the chosen number, and OnOk
 * reports it as praise or not, closes the prompt and hands the number to EvaluateSuccessForm. That
 * form acts on it only when it closes.
 */
#include "ui/home/EvaluateForm.h"

#include <any>
#include <string>
#include <vector>

#include "app/UGFExtension.h"
#include "data/DataUserInfoManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "net/WebRequestExtension.h"
#include "services/AndroidBridgeComponent.h"
#include "ui/UIExtension.h"
#include "ui/home/EvaluateRequests.h"

namespace ui {
namespace {

// Both forms compare with this value, so the reported praise and the store review depend on the
// same rating.
constexpr int kPraiseStars = 5;
/// The answer is reported and its reply left unread.
engine::Task<> SendPraise(int userId, int isPraise, framework::UserData sender) {
  // The path comes first, then the body fields in their declared order, user_id and is_praise. The
  // explicit std::string matters because std::any would otherwise hold a bare const char*.
  std::vector<std::any> args{std::string(EvaluateRequest::kPath), userId, isPraise};
  co_await net::WebRequestExtension::Request<EvaluateRequest>(std::move(args), std::move(sender));
}

}  // namespace

// <EvaluateForm fields="varTitle varDes varStar_1 varStar_2 varStar_3 varStar_4 varStar_5 varOkButton
// varOkText">
void EvaluateForm::InitUIProperties() {
  varTitle = &GetField<engine::Text>(0);
  varDes = &GetField<engine::Text>(1);
  // The stars take fields 2 to 6, which is why the OK button is field 7.
  for (int index = 0; index < kStarCount; ++index) varStar[index] = &GetField<engine::Button>(2 + index);
  varOkButton = &GetField<engine::Button>(7);
  varOkText = &GetField<engine::Text>(8);
}

void EvaluateForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  // The layout draws the first star filled and the second empty.
  star_1 = varStar[0]->Object().Get<engine::Image>().GetSprite();
  // Both sprites must be taken before SelectStars first runs; after a choice of five stars, for
  // example, the second image would give the filled sprite.
  star_2 = varStar[1]->Object().Get<engine::Image>().GetSprite();
  currentStarNum = 1;
}

void EvaluateForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  varTitle->SetText(Localize("Review_1"));
  varDes->SetText(Localize("Review_2"));
  varOkText->SetText(Localize("Review_5"));
  OnClickWhileOpen(*varOkButton, [this] { OnOk(); });
  for (int index = 0; index < kStarCount; ++index) {
    OnClickWhileOpen(*varStar[index], [this, index] { SelectStars(index + 1); });
  }
  // Every opening starts again at one star, whatever was chosen before.
  SelectStars(1);
  PopIn(Object().At("panel"));
}

void EvaluateForm::SelectStars(int starNum) {
  currentStarNum = starNum;
  for (int index = 0; index < kStarCount; ++index) {
    // With starNum 3, indices 0 to 2 are filled and 3 and 4 are empty.
    varStar[index]->Object().Get<engine::Image>().SetSprite(index < starNum ? star_1 : star_2);
  }
}

void EvaluateForm::OnOk() {
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  // Runs on the form's Life rather than WhileOpen, because the form closes just below and the
  // report must not end with it.
  Life().Run(SendPraise(userId, currentStarNum == kPraiseStars ? 1 : 0, this));
  // Passed on as a plain int, the type EvaluateSuccessForm looks for in its user data.
  const int stars = currentStarNum;
  Close(true);
  UIExtension::OpenUIForm(framework::Framework::Get<framework::UIComponent>(), UIFormId::EvaluateSuccessForm,
                          stars);
}

// <EvaluateSuccessForm fields="varTitle varContent varBtn_comfrim varText_btn_comfrim">
void EvaluateSuccessForm::InitUIProperties() {
  varTitle = &GetField<engine::Text>(0);
  varContent = &GetField<engine::Text>(1);
  varBtn_comfrim = &GetField<engine::Button>(2);
  varText_btn_comfrim = &GetField<engine::Text>(3);
}

void EvaluateSuccessForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  const int* stars = userData.As<int>();
  // Without an int in the user data the count is 0, so closing asks for no review.
  currentStarNum = stars ? *stars : 0;
  varTitle->SetText(Localize("Review_3"));
  varContent->SetText(Localize("Review_4"));
  varText_btn_comfrim->SetText(Localize("Review_6"));
  OnClickWhileOpen(*varBtn_comfrim, [this] { Close(true); });
  PopIn(Object().At("panel"));
}

void EvaluateSuccessForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  if (currentStarNum == kPraiseStars) {
    // The bridge can be null, in which case the form closes without asking for a review.
    if (auto* bridge = app::UGFExtension::AndroidBridge()) bridge->AwakeGoogleReview({});
  }
  UGuiForm::OnClose(isShutdown, userData);
}

}  // namespace ui
