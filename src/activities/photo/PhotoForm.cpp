/*
 * Leafs through a fixed list of pictures, with num as the one position that the image, the
 * counter, the lock and the arrow lights follow. Load rejects an empty list, so index 0 is valid
 * when OnOpen goes back to it. The arrow handlers change num first and then call ShowPicture,
 * which redraws from it and uses its argument only for the slide.
 */
#include "activities/photo/PhotoForm.h"

#include <fmt/core.h>

#include "data/DataActivityInfoManager.h"
#include "engine/assets/AssetSource.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "ui/UIExtension.h"

namespace activities {

// Compares the picture with the shared card record: those before the current card are finished,
// those after it are not. With card_id 3, indexes 0 and 1 are coloured, 3 is grey, and 2 is
// coloured only if its progress equals its need. A current card without an entry in total_progress
// counts as unfinished.
bool PhotoForm::IsColoured(int index) {
  const data::CardInfo& card = *data::DataActivityInfoManager::Instance().m_cardInfo;
  const int k = index + 1;
  if (k < card.card_id) return true;
  if (k > card.card_id) return false;
  const auto at = static_cast<std::size_t>(index);
  return at < card.total_progress.size() && card.card_progress == card.total_progress[at];
}

void PhotoForm::Load(engine::Properties& properties) {
  properties.Read("photos", photos);
  properties.Read("greyMaterial", greyMaterial);
  UGuiForm::Load(properties);
  if (photos.empty()) throw engine::AssetError("The album's layout lists no pictures.");
}

void PhotoForm::InitUIProperties() {
  varBackbtn = GetField<engine::Button>(0);
  varPhoto_image = GetField<engine::Image>(1);
  varLeftbtn = GetField<engine::Button>(2);
  varLeftlight = GetFieldObject(3);
  varRightbtn = GetField<engine::Button>(4);
  varRightlight = GetFieldObject(5);
  varIcon_num = GetField<engine::Text>(6);
  varLogo_us = GetFieldObject(7);
  varLogo_br = GetFieldObject(8);
  varLock = GetFieldObject(9);
}

void PhotoForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  num = 0;
  OnClickWhileOpen(*varBackbtn, [this] { Close(false); });
  // The arrows sound only when they turn a page, so they play the click themselves.
  WhileOpen(varLeftbtn->OnClick([this] { ClickLeft(); }));
  WhileOpen(varRightbtn->OnClick([this] { ClickRight(); }));
  const bool english = IsEnglish();
  varLogo_us->SetActive(english);
  varLogo_br->SetActive(!english);
  Object().Get<engine::Text>("card/lock/note/text").SetText(Localize("Album.Locked"));
  ShowPicture(0);
  varLeftlight->SetActive(false);
  varRightlight->SetActive(true);
}

void PhotoForm::ShowPicture(int turn) {
  varPhoto_image->SetSpriteByName(photos[static_cast<std::size_t>(num)]);
  varIcon_num->SetText(fmt::format("{0}/{1}", num + 1, photos.size()));
  const bool coloured = IsColoured(num);
  varPhoto_image->SetGrey(greyMaterial && !coloured);
  varLock->SetActive(!coloured);
  if (turn == 0) return;
  // The new page slides in from the side it was turned towards.
  engine::SceneObject& page = varPhoto_image->Object();
  // Completing the old slide puts the page back at rest. Otherwise the position read next would be
  // one in mid-slide, and quick turns would make the page drift away.
  engine::KillTweensOf(page, /*complete=*/true);
  const engine::Vec2 rest = page.GetTransform().LocalPosition();
  // A turn of 1 starts the page 120 units to the right of its place, a turn of -1 as far to the
  // left.
  page.GetTransform().SetLocalPosition({rest.x + turn * 120.f, rest.y});
  engine::LocalMoveTo(page, rest, kTurnSeconds).SetEase(engine::Ease::OutBack);
}

void PhotoForm::ClickLeft() {
  if (num == 0) return;
  PlayUISound(1);
  --num;
  ShowPicture(-1);
  if (num == 0) varLeftlight->SetActive(false);
  varRightlight->SetActive(true);
}

void PhotoForm::ClickRight() {
  const int last = static_cast<int>(photos.size()) - 1;
  // On the last page the tap is ignored before the sound, so a silent arrow means there is nothing
  // further.
  if (num >= last) return;
  PlayUISound(1);
  ++num;
  ShowPicture(1);
  if (num == last) varRightlight->SetActive(false);
  varLeftlight->SetActive(true);
}

void PhotoForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (ui::UIExtension::IsBackReleasedFor(*this)) Close(false);
}

}  // namespace activities
