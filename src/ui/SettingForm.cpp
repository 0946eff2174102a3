/*
 * Shows the settings and applies each change at once. OnInit binds the widgets; OnOpen connects
 * them, reads the mute states and places the menu's buttons. A tap on a switch flips the state in
 * the sound component, and ShowSwitch then draws the result, so the sound groups hold the state
 * and the form keeps no copy. A language change rewrites the texts in place while the form is
 * open.
 */
#include "ui/SettingForm.h"

#include <string>

#include "activities/invite/InviteManager.h"
#include "app/boot/SoundExtension.h"
#include "app/events/LanguageChangeCompleteEventArgs.h"
#include "data/DataUserInfoManager.h"
#include "data/SoundExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace ui {
namespace {

// The sound switch takes its state from this group and mutes the next one along with it.
constexpr std::string_view kUISoundGroup = "UISound";
constexpr std::string_view kSoundGroup = "Sound";
constexpr std::string_view kMusicGroup = "Music";
constexpr int kClickSound = 1;

framework::SoundComponent& Sound() {
  return framework::Framework::Get<framework::SoundComponent>();
}
framework::UIComponent& UI() {
  return framework::Framework::Get<framework::UIComponent>();
}

}  // namespace

void SettingForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  bg = Object().At("bg");
  set = Object().At("set");
  sound_text = Object().Get<engine::Text>("set/Menu/sounds/sound/sound_text");
  music_text = Object().Get<engine::Text>("set/Menu/sounds/music/music_text");
  BindSwitch(m_Sound, "set/Menu/sounds/sound/Scrollbar", "sound");
  BindSwitch(m_Music, "set/Menu/sounds/music/Scrollbar", "music");
  title = Object().Get<engine::Text>("set/title");
  selectLanguage = Object().Get<engine::Button>("set/Menu/selectLanguage");
  text_lang = Object().Get<engine::Text>("set/Menu/selectLanguage/text_lang");
  Privacy_button = Object().Get<engine::Button>("set/Menu/Privacy_button");
  text_privacy = Object().Get<engine::Text>("set/Menu/Privacy_button/text_privacy");
  ok_button = Object().Get<engine::Button>("set/ok_button");
  invite_button = Object().Get<engine::Button>("set/Menu/invite_button");
  invite_text = Object().Get<engine::Text>("set/Menu/invite_button/invite_text");
  ididid = Object().Get<engine::Text>("set/Menu/ididid");
  ididid->Object().SetActive(true);
  // The id needs no dictionary, so it is written here and SetTexts leaves it alone.
  ididid->SetText("UID:" + std::to_string(data::DataUserInfoManager::Instance().User().UserID));
}

// Finds the parts of one switch below the bar at the path. The group is the word inside the image
// names, so "sound" gives img_sound_on and img_sound_off; it is not the name of a sound group such
// as kSoundGroup. The two texts have the same names in both switches.
void SettingForm::BindSwitch(Switch& control, const std::string& path, std::string_view group) {
  engine::SceneObject& bar = Object().At(path);
  control.bar = bar.Get<engine::Scrollbar>();
  control.trigger = bar.Get<engine::PointerTrigger>();
  control.imageOn = bar.Get<engine::Image>("img_" + std::string(group) + "_on");
  control.imageOff = bar.Get<engine::Image>("img_" + std::string(group) + "_off");
  control.textOn = bar.Get<engine::Text>("text_on");
  control.textOff = bar.Get<engine::Text>("text_off");
}

void SettingForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // The taps come from the pointer trigger and not from a change of the bar's value, so the bar
  // only displays the state.
  WhileOpen(m_Sound.trigger->OnClick([this] { OnSoundSwitch(); }));
  WhileOpen(m_Music.trigger->OnClick([this] { OnMusicSwitch(); }));
  OnClickWhileOpen(*Privacy_button, [this] { OpenAfterClosing(UIFormId::UserRuleForm); });
  OnClickWhileOpen(*ok_button, [this] { Close(false); });
  OnClickWhileOpen(*selectLanguage, [this] { OpenAfterClosing(UIFormId::SelectLanguageForm); });
  OnClickWhileOpen(*invite_button, [this] {
    activities::InviteManager::Instance().OpenBindForm();
    Close();
  });
  // The language form can open the settings while the new dictionary is still loading, so the
  // texts set below may be out of date until this event.
  Listen<app::LanguageChangeCompleteEventArgs>([this] { SetTexts(); });

  ShowSwitch(m_Sound, data::SoundExtension::IsMuted(Sound(), kUISoundGroup), false);
  ShowSwitch(m_Music, data::SoundExtension::IsMuted(Sound(), kMusicGroup), false);
  SetTexts();
  // Without a filled-in code the language button sits at y -70 and the invitation button at -200.
  // With one, the invitation button is hidden and the language button moves to -140.
  const bool bound = data::DataUserInfoManager::Instance().User().IsHasFillInInviteCode;
  invite_button->Object().SetActive(!bound);
  if (!bound) invite_button->Object().GetTransform().SetLocalPosition(kInviteButtonPosition);
  selectLanguage->Object().GetTransform().SetLocalPosition(bound ? kLanguageButtonAlonePosition
                                                                 : kLanguageButtonPosition);

  PopIn(*set);
}

void SettingForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (UIExtension::IsBackReleasedFor(*this)) Close(false);
}

void SettingForm::OnReveal() {
  UGuiForm::OnReveal();
  Object().SetActive(true);
}

// Draws a state without changing any sound. The images and texts swap at once, and only the bar
// can slide: 0 is on and 1 is muted.
void SettingForm::ShowSwitch(Switch& control, bool muted, bool animate) {
  control.imageOn->Object().SetActive(!muted);
  control.imageOff->Object().SetActive(muted);
  control.textOn->Object().SetActive(!muted);
  control.textOff->Object().SetActive(muted);
  const float value = muted ? 1.0f : 0.0f;
  if (!animate) {
    control.bar->SetValueSilently(value);
    return;
  }
  engine::Scrollbar* bar = control.bar.Get();
  // The slide holds a handle and tests it at each step, so a bar that is destroyed meanwhile is
  // skipped.
  engine::ValueTo(WhileOpen(), bar->Value(), value, kSwitchSeconds, [handle = control.bar](float at) {
    if (handle) handle->SetValueSilently(at);
  }).SetRealTime();
}

void SettingForm::OnSoundSwitch() {
  // Played before the mute is applied, so that the click of switching off isn't started in a group
  // that is already muted.
  PlayUISound(kClickSound);
  // One group decides for both: if only "Sound" was muted before, the tap mutes both, and from
  // then on they agree.
  const bool mute = !data::SoundExtension::IsMuted(Sound(), kUISoundGroup);
  app::boot::SoundExtension::Mute(Sound(), kUISoundGroup, mute);
  app::boot::SoundExtension::Mute(Sound(), kSoundGroup, mute);
  ShowSwitch(m_Sound, mute, true);
}

void SettingForm::OnMusicSwitch() {
  PlayUISound(kClickSound);
  const bool mute = !data::SoundExtension::IsMuted(Sound(), kMusicGroup);
  app::boot::SoundExtension::Mute(Sound(), kMusicGroup, mute);
  ShowSwitch(m_Music, mute, true);
}

void SettingForm::SetTexts() {
  title->SetText(Localize("Setting.Title"));
  sound_text->SetText(Localize("Setting.Sound"));
  music_text->SetText(Localize("Setting.Music"));
  text_lang->SetText(Localize("Setting.Language"));
  text_privacy->SetText(Localize("Setting.Privacy"));
  // Both words are written whichever is visible, since ShowSwitch only turns their objects on and
  // off.
  for (Switch* control : {&m_Sound, &m_Music}) {
    control->textOn->SetText(Localize("BGM_ON"));
    control->textOff->SetText(Localize("BGM_Off"));
  }
  invite_text->SetText(Localize("Invite_51"));
}

// The new form opens after this one has closed. It still gets this form as user data, so the
// object has to outlive its own Close.
void SettingForm::OpenAfterClosing(UIFormId form) {
  Close(false);
  UIExtension::OpenUIForm(UI(), form, this);
}

}  // namespace ui
