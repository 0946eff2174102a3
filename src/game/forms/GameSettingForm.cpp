/*
 * Runs the pause menu over a level and its two mute switches. Opening takes the resume action from
 * the payload and sets the switches from the sound groups; each button then closes the menu and
 * goes its own way. Closing clears the action and the level pointer, so the exits that need them
 * copy them first. The mute state lives in the sound component, not in this form.
 */
#include "game/forms/GameSettingForm.h"

#include "app/boot/SoundExtension.h"
#include "data/SoundExtension.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/Framework.h"
#include "framework/sound/SoundComponent.h"
#include "game/GameForm.h"
#include "game/forms/LevelForms.h"
#include "ui/UIExtension.h"

namespace game {
namespace {

constexpr const char* kUISoundGroup = "UISound";
constexpr const char* kSoundGroup = "Sound";
constexpr const char* kMusicGroup = "Music";

framework::SoundComponent* Sounds() {
  return framework::Framework::Find<framework::SoundComponent>();
}

}  // namespace

void GameSettingForm::InitUIProperties() {
  varContinue = &GetField<engine::Button>(0);
  varRestart = &GetField<engine::Button>(1);
  varHome = &GetField<engine::Button>(2);
  varSound = &GetField<engine::Toggle>(3);
  varMusic = &GetField<engine::Toggle>(4);
  varContinue_text = &GetField<engine::Text>(5);
  varRestart_text = &GetField<engine::Text>(6);
  varHome_text = &GetField<engine::Text>(7);
  varTitle = &GetField<engine::Text>(8);
}

void GameSettingForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  gameForm = FindGameForm();
  // A payload of another type, or none, leaves the action empty and drops one kept from an earlier
  // opening; Continue then only closes the menu.
  const auto* resume = userData.As<ResumeAction>();
  continueCallback = resume ? *resume : ResumeAction();
  varTitle->SetText(Localize("Set2.Stop"));
  varContinue_text->SetText(Localize("Set2.Continue"));
  varRestart_text->SetText(Localize("Set2.Retry"));
  varHome_text->SetText(Localize("Set2.Home"));
  // A switch is on while its sounds are muted. Set before the handlers listen, so that nothing else happens.
  if (framework::SoundComponent* sound = Sounds()) {
    varSound->SetOnSilently(data::SoundExtension::IsMuted(*sound, kUISoundGroup));
    varMusic->SetOnSilently(data::SoundExtension::IsMuted(*sound, kMusicGroup));
  }
  WhileOpen(varContinue->OnClick([this] {
    PlayUISound(kClickSound);
    Continue();
  }));
  WhileOpen(varRestart->OnClick([this] {
    PlayUISound(kClickSound);
    Restart();
  }));
  WhileOpen(varHome->OnClick([this] {
    PlayUISound(kClickSound);
    GoHome();
  }));
  // The new switch value is ignored: the handlers flip the state the sound component reports.
  WhileOpen(varSound->OnValueChanged([this](bool) { SwitchSound(); }));
  WhileOpen(varMusic->OnValueChanged([this](bool) { SwitchMusic(); }));
  PopIn(Object().At("panel"));
}

void GameSettingForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  continueCallback = nullptr;
  gameForm = nullptr;
  UGuiForm::OnClose(isShutdown, userData);
}

void GameSettingForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // Back resumes the level, exactly as the continue button does, but without the click sound.
  if (ui::UIExtension::IsBackReleasedFor(*this)) Continue();
}

// The action may open or close forms, so it is taken out before the form closes.
void GameSettingForm::Continue() {
  // A copy is needed because OnClose sets the member to null.
  const ResumeAction resume = continueCallback;
  Close(true);
  if (resume) resume();
}

void GameSettingForm::Restart() {
  // OnClose also clears gameForm, so the pointer is kept in a local before closing.
  GameForm* level = gameForm;
  Close(true);
  if (level) level->SetMap(true);
}

void GameSettingForm::GoHome() {
  // The resume action is not run on this way out, since the level it would resume is closed next.
  Close(true);
  CloseGameForm();
  PlayHomeMusic();
  ShowHomeScreen(nullptr);
}

// One switch for the interface's sounds and the board's: both follow the interface's state.
void GameSettingForm::SwitchSound() {
  // The click is requested before the state changes, so it is still played under the old setting.
  PlayUISound(kClickSound);
  framework::SoundComponent* sound = Sounds();
  if (!sound) return;
  // Read once, before either group changes. If the interface is muted and the board is not, mute
  // becomes false and both end up audible, so the two groups agree after one switch.
  const bool mute = !data::SoundExtension::IsMuted(*sound, kUISoundGroup);
  app::boot::SoundExtension::Mute(*sound, kUISoundGroup, mute);
  app::boot::SoundExtension::Mute(*sound, kSoundGroup, mute);
}

void GameSettingForm::SwitchMusic() {
  PlayUISound(kClickSound);
  framework::SoundComponent* sound = Sounds();
  if (!sound) return;
  app::boot::SoundExtension::Mute(*sound, kMusicGroup, !data::SoundExtension::IsMuted(*sound, kMusicGroup));
}

}  // namespace game
