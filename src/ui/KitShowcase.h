// Brings the demo scene of the shared UI kit to life until the game's own forms exist: its switches, the
// language choice, the buttons that fill the bar, and the popup that closes and opens again.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/localization/Language.h"

namespace engine {
class Button;
class Scrollbar;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace framework {
class LocalizationComponent;
}

namespace ui {

class KitShowcase final : public engine::Component {
 public:
  /// The scene that it brings to life.
  static constexpr std::string_view kScene = "Assets/Game/Scenes/KitDemo.scene";
  static constexpr int kPlayGold = 1250;
  static constexpr int kClaimGold = 3 * kPlayGold;
  static constexpr float kPopupSeconds = 0.3f;
  static constexpr float kPopupStartScale = 0.7f;
  static constexpr float kPopupEndScale = 0.9f;
  static constexpr float kCloseSeconds = 0.15f;
  static constexpr float kSwitchSeconds = 0.2f;
  static constexpr float kLoadingSeconds = 4;
  static constexpr float kToastSeconds = 3;

  framework::Language GetLanguage() const { return m_Language; }
  /// Reads that language's dictionary and writes every text of the scene again.
  void SetLanguage(framework::Language language);

  int Gold() const { return m_Gold; }
  bool IsPopupOpen() const;

 protected:
  void Load(engine::Properties& properties) override;
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Localize();
  void Connect(engine::Scrollbar& bar);
  void ShowSwitch(engine::Scrollbar& bar, bool on);
  void AddGold(int amount);
  void ShowGold();
  void OpenPopup();
  void ClosePopup();
  void ShowLoading(float amount);
  void ShowToast(const std::string& text);
  /// The toast's words for the last gold added, in the current language.
  std::string GoldToast() const;

  engine::Handle<engine::SceneObject> m_Popup;
  engine::Handle<engine::SceneObject> m_Panel;
  engine::Handle<engine::Slider> m_Bar;
  engine::Handle<engine::Text> m_Note;
  engine::Handle<engine::Scrollbar> m_Sound;
  engine::Handle<engine::Scrollbar> m_Music;
  engine::Handle<engine::Toggle> m_English;
  engine::Handle<engine::Toggle> m_Portuguese;
  engine::Handle<engine::Button> m_Play;
  engine::Handle<engine::Button> m_Claim;
  engine::Handle<engine::Button> m_Close;
  std::vector<engine::Handle<engine::Button>> m_Openers;
  engine::Handle<engine::Text> m_Counter;
  engine::Handle<engine::SceneObject> m_Loading;
  engine::Handle<engine::SceneObject> m_Toast;
  engine::Tween m_ToastClose;
  engine::Handle<framework::LocalizationComponent> m_Localization;

  /// The texts that show a dictionary string, with its key.
  std::vector<std::pair<engine::Handle<engine::Text>, std::string>> m_Keyed;
  framework::Language m_Language = framework::Language::English;
  int m_Gold = 0;
  int m_Goal = 20000;
  int m_ToastGold = 0;
  bool m_Closing = false;
};

}  // namespace ui
