// The settings: sound and music switches, the language, the terms, the invitation code and the player's id.
#pragma once

#include <string_view>

#include "engine/Geometry.h"
#include "ui/UGuiForm.h"
#include "ui/UIFormId.h"

namespace engine {
class Button;
class Image;
class PointerTrigger;
class Scrollbar;
class Text;
}  // namespace engine

namespace ui {

// The handles are filled once in OnInit and serve every opening, while the mute states are read
// again each time.
class SettingForm final : public UGuiForm {
 public:
  // Seconds of real time that the bar slides after a tap; on opening it is set without a slide.
  static constexpr float kSwitchSeconds = 0.2f;
  static inline const engine::Vec2 kInviteButtonPosition{0, -200};
  // The language button's place while the invitation button is shown as well.
  static inline const engine::Vec2 kLanguageButtonPosition{0, -70};
  // Its place once the invitation button is hidden, between the two places of the full menu.
  static inline const engine::Vec2 kLanguageButtonAlonePosition{0, -140};

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnReveal() override;

 private:
  /// The on and off looks of one switch.
  struct Switch {
    // Runs from 0 for on to 1 for muted.
    engine::Handle<engine::Scrollbar> bar;
    engine::Handle<engine::PointerTrigger> trigger;
    // ShowSwitch keeps exactly one of the two images active, and likewise one of the two texts.
    engine::Handle<engine::Image> imageOn;
    engine::Handle<engine::Image> imageOff;
    engine::Handle<engine::Text> textOn;
    engine::Handle<engine::Text> textOff;
  };

  void BindSwitch(Switch& control, const std::string& path, std::string_view group);
  void ShowSwitch(Switch& control, bool muted, bool animate);
  void OnSoundSwitch();
  void OnMusicSwitch();
  void SetTexts();
  void OpenAfterClosing(UIFormId form);

  engine::Handle<engine::SceneObject> bg;
  // The part that pops in; the paths of all widgets below start with it.
  engine::Handle<engine::SceneObject> set;
  engine::Handle<engine::Text> sound_text;
  engine::Handle<engine::Text> music_text;
  Switch m_Sound;
  Switch m_Music;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Button> selectLanguage;
  engine::Handle<engine::Text> text_lang;
  engine::Handle<engine::Button> Privacy_button;
  engine::Handle<engine::Text> text_privacy;
  engine::Handle<engine::Button> ok_button;
  engine::Handle<engine::Button> invite_button;
  engine::Handle<engine::Text> invite_text;
  engine::Handle<engine::Text> ididid;
};

}  // namespace ui
