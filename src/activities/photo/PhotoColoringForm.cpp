/*
 * Turns stars into colour on the current card. A tap takes one star from the shared game state,
 * updates the shared card record and derives from it the fraction that sets the percentage text,
 * the grey image's fill and the height of the edge line. OnInit measures the picture once, before
 * OnOpen or a tap places the line. Stars spent are counted in cilckNum and uploaded when the card
 * is finished or the form is left by its button or the back key; the count is zeroed after each
 * upload, so no star is reported twice.
 */
#include "activities/photo/PhotoColoringForm.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/Format.h"
#include "data/DataActivityInfoManager.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/assets/AssetSource.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/GameManager.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"
#include "ui/home/MainForm.h"

namespace activities {
namespace {

data::CardInfo& Card() {
  return *data::DataActivityInfoManager::Instance().m_cardInfo;
}

int& Stars() {
  return game::GameManager::Instance().starNum;
}

framework::UIComponent& UI() {
  return framework::Framework::Get<framework::UIComponent>();
}

/// Stars needed for the card at `index`; a list that is too short counts as one star, never as zero.
int Needed(const data::CardInfo& card, int index) {
  if (index < 0 || index >= static_cast<int>(card.total_progress.size())) return 1;
  // The floor of one also covers a zero in the list, which would otherwise be a divisor of zero in
  // ShowProgress.
  return std::max(card.total_progress[static_cast<std::size_t>(index)], 1);
}

}  // namespace

const std::string& PhotoColoringForm::PictureName(int cardIndex) const {
  const int last = static_cast<int>(sprites.size()) - 1;
  // An index outside the list gives the nearest picture: with 5 pictures, 7 becomes 4 and -1
  // becomes 0. The list must not be empty, which OnInit makes sure of.
  return sprites.at(static_cast<std::size_t>(std::clamp(cardIndex, 0, last)));
}

void PhotoColoringForm::Load(engine::Properties& properties) {
  properties.Read("sprites", sprites);
  UGuiForm::Load(properties);
}

void PhotoColoringForm::InitUIProperties() {
  varLight_image = GetField<engine::Image>(0);
  varGtayImage = GetField<engine::Image>(1);
  varLine = GetFieldObject(2);
  varColorBtn = GetField<engine::Button>(3);
  varColorText = GetField<engine::Text>(4);
  varStarNum = GetField<engine::Text>(5);
  varLineVaule = GetField<engine::Text>(6);
  varStarall = GetFieldObject(7);
  varPoint = GetFieldObject(8);
  varLineAnimation = GetField<engine::SkeletonAnimation>(9);
  varCloseBtn = GetField<engine::Button>(10);
  varTitle_us = GetFieldObject(11);
  varTitle_br = GetFieldObject(12);
  varHint = GetFieldObject(13);
  varPictureTap = GetField<engine::PointerTrigger>(14);
}

void PhotoColoringForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  if (sprites.empty()) throw engine::AssetError("The colouring form's layout lists no pictures.");
  // PlaceLine takes this position as the height of the line at 0% and the size as its way up to
  // 100%.
  imageSizeY = varGtayImage->Object().GetTransform().Size().y;
  varGtayImageY = varGtayImage->Object().GetTransform().LocalPosition().y;
  for (const auto& star : varStarall->Children()) flyStars.emplace_back(*star);
}

void PhotoColoringForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  mainForm = {};
  if (auto* home = dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(UI(), ui::UIFormId::MainForm))) {
    mainForm = *home;
  }
  cilckNum = 0;
  // During a visit only the end of the sweep clears this flag, so it is reset here in case the
  // last visit ended with the brush still moving.
  isAnimationPlaying = false;
  varLineAnimation->Object().SetActive(false);
  WhileOpen(varLineAnimation->OnComplete([this](const engine::TrackEntry&) {
    varLineAnimation->Object().SetActive(false);
    isAnimationPlaying = false;
  }));

  varStarNum->SetText(core::ToText(Stars(), "N0"));
  varColorText->SetText(Localize("Coloring.Btn"));
  // The form may be reused after a change of language.
  Object().Get<engine::Text>("cost").SetText(Localize("Coloring.Cost"));
  varHint->Get<engine::Text>("bubble/text").SetText(Localize("Coloring.Hint"));
  WhileOpen(varColorBtn->OnClick([this] { ClickColoring(); }));
  WhileOpen(varPictureTap->OnClick([this] { ClickColoring(); }));
  WhileOpen(varCloseBtn->OnClick([this] { ClickClose(); }));

  const bool english = IsEnglish();
  varTitle_us->SetActive(english);
  varTitle_br->SetActive(!english);

  const data::CardInfo& card = Card();
  // Card ids count from 1, while sprites and total_progress are indexed from 0.
  photoIndex = card.card_id - 1;
  // True when the current card is the last picture and its progress equals its need. With 5
  // pictures, card 5 at full progress opens at 100%, and ClickColoring then spends nothing.
  allUnlock =
      card.card_id == static_cast<int>(sprites.size()) && card.card_progress == Needed(card, photoIndex);
  if (allUnlock) {
    varLight_image->SetSpriteByName(PictureName(photoIndex));
    varGtayImage->SetSpriteByName(PictureName(photoIndex));
    fillAmount = 1;
    varLineVaule->SetText("100%");
    varGtayImage->SetFillAmount(0);
  } else {
    varLight_image->SetSpriteByName(PictureName(photoIndex));
    varGtayImage->SetSpriteByName(PictureName(photoIndex));
    ShowProgress();
    // The grey image covers what is not yet coloured, so it gets the rest of the fraction: a card
    // 30% done leaves it at 0.7.
    varGtayImage->SetFillAmount(1 - fillAmount);
  }
  // Reads fillAmount, so it has to follow both branches above.
  PlaceLine();

  engine::Preferences& preferences = engine::Engine::Current().GetPreferences();
  if (!preferences.Has(kFirstOpenKey)) {
    // Stored before the hint is shown, so a visit that is cut short still counts as the first.
    preferences.SetInt(kFirstOpenKey, 1);
    preferences.Save();
    ShowHint(true);
  } else {
    ShowHint(false);
  }
}

void PhotoColoringForm::ShowHint(bool show) {
  varHint->SetActive(show);
  // The hand lies over the cost note while it shows.
  Object().At("cost").SetActive(!show);
}

void PhotoColoringForm::ShowProgress() {
  const data::CardInfo& card = Card();
  // The cast to double keeps this from being an integer division. 3 stars of 8 give 0.375, shown
  // as 37% because the conversion to int drops the fraction; progress beyond the need is held at
  // 100%.
  fillAmount = static_cast<float>(static_cast<double>(card.card_progress) / Needed(card, photoIndex));
  fillAmount = std::clamp(fillAmount, 0.f, 1.f);
  varLineVaule->SetText(fmt::format("{0}%", static_cast<int>(fillAmount * 100.f)));
}

void PhotoColoringForm::PlaceLine() {
  engine::Transform& line = varLine->GetTransform();
  // For a picture 400 high at y -200 and a quarter coloured, the line stands at -200 + 400 * 0.25
  // = -100.
  line.SetLocalPosition({line.LocalPosition().x, varGtayImageY + imageSizeY * fillAmount});
}

void PhotoColoringForm::ClickColoring() {
  PlayUISound(1);
  ShowHint(false);
  // The click still sounds and the hint still goes away when nothing can be spent. Stopping at
  // zero stars keeps the decrement below from making the count negative.
  if (allUnlock || Stars() <= 0) return;

  --Stars();
  ++cilckNum;
  varStarNum->SetText(core::ToText(Stars(), "N0"));
  data::CardInfo& card = Card();
  // Has to come before ShowProgress, which works out the new fraction from the card.
  card.UseUnLockCard();
  ShowProgress();
  // The running fade is dropped and the new one starts from the fill now on screen, so quick taps
  // carry on smoothly instead of jumping. The line does not glide; PlaceLine puts it at the new
  // edge at once.
  engine::KillTweensOf(varGtayImage->Object());
  engine::ValueTo(varGtayImage->Life(), varGtayImage->FillAmount(), 1 - fillAmount, kGreyFillSeconds,
                  [image = varGtayImage](float amount) {
                    if (image) image->SetFillAmount(amount);
                  })
      .SetEase(engine::Ease::Linear);
  PlaceLine();
  PlayUISound(kColourSound);
  // The picture gives a little under the brush, as paper does.
  engine::SceneObject& picture = *varLight_image->Object().Parent();
  // Completing the old punch brings the picture back to its resting scale first, so quick taps
  // cannot add up to a lasting change of size.
  engine::KillTweensOf(picture, /*complete=*/true);
  engine::PunchScale(picture, {kPunch, kPunch}, kPunchSeconds, 6);

  if (card.card_progress >= Needed(card, photoIndex)) {
    // Fetched before the form closes, because the reward form is opened with it afterwards.
    const engine::SpriteRef picture = varLight_image->GetSprite();
    ui::UIExtension::CloseUIForm(UI(), *this);
    ui::UIExtension::OpenUIForm(UI(), ui::UIFormId::PhotoRewardForm, picture);
    card.UpLoadCardInfo(-cilckNum);
    card.GetNewInit();
    cilckNum = 0;
    // The form is already closing, so the last tap starts neither a star nor the brush.
    return;
  }
  FlyStar();
  PlayBrush();
}

// Sends the front star of the queue to varPoint. With the queue empty nothing flies, but the tap
// has been counted all the same.
void PhotoColoringForm::FlyStar() {
  // Stars that are still in the air are not in the queue, so a quick run of taps flies fewer of them.
  while (!flyStars.empty() && !flyStars.front()) flyStars.pop_front();
  if (flyStars.empty()) return;
  engine::Handle<engine::SceneObject> star = flyStars.front();
  flyStars.pop_front();
  star->GetTransform().SetLocalPosition({0, 0});
  star->SetActive(true);
  engine::JumpTo(*star, varPoint->GetTransform().WorldPosition(), kStarJumpHeight, 1, kStarFlightSeconds)
      .OnComplete([this, star] {
        // The star may have been destroyed during the flight, and then it must not go back into
        // the queue.
        if (!star) return;
        star->SetActive(false);
        flyStars.push_back(star);
      });
}

void PhotoColoringForm::PlayBrush() {
  // A tap during a sweep lets the brush finish instead of starting it over.
  if (isAnimationPlaying) return;
  isAnimationPlaying = true;
  varLineAnimation->Object().SetActive(true);
  varLineAnimation->ClearTracks();
  varLineAnimation->SetAnimation(0, kBrushAnimation, false);
}

void PhotoColoringForm::ReportSpent() {
  // Sent as a negative change: three taps report -3. A visit without a tap sends nothing.
  if (cilckNum > 0) Card().UpLoadCardInfo(-cilckNum);
  cilckNum = 0;
}

void PhotoColoringForm::ClickClose() {
  PlayUISound(1);
  ShowHint(false);
  ui::UIExtension::CloseUIForm(UI(), *this);
  // OnClose leaves cilckNum alone, so the count is still there to report after closing.
  ReportSpent();
}

void PhotoColoringForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // The stars in flight land at once, so that the queue is whole for the next visit.
  for (const auto& star : varStarall->Children()) {
    engine::KillTweensOf(*star);
    star->SetActive(false);
  }
  // Rebuilt from the children rather than topped up, so each star is in the queue once, whether it
  // was waiting or flying.
  flyStars.clear();
  for (const auto& star : varStarall->Children()) flyStars.emplace_back(*star);
  UGuiForm::OnClose(isShutdown, userData);
  if (!isShutdown && mainForm && mainForm->IsOpen()) mainForm->RefreshMainUI(std::nullopt, false);
  mainForm = {};
}

void PhotoColoringForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // The back key leaves as the close button does and reports the stars spent too, only silently.
  if (ui::UIExtension::IsBackReleasedFor(*this)) {
    ui::UIExtension::CloseUIForm(UI(), *this);
    ReportSpent();
  }
}

}  // namespace activities
