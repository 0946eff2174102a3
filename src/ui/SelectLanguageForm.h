// The language choice: English or Brazilian Portuguese. Next reads the chosen language's dictionary, stores
// the choice and closes; the first-run start-up waits for that. Opened from the settings, it returns there.
#pragma once

#include <functional>

#include "framework/localization/Language.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace ui {

class SelectLanguageForm final : public UGuiForm {
 public:
  /// The back key closes the form this long after its release.
  static constexpr float kBackCloseDelay = 0.05f;

  /// Set once a choice is stored; never reset.
  bool IsCompleteSeleteLanguage = false;

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void OnNext();
  void Complete();
  /// The first run's start-up waits for a choice, so the back key does nothing there.
  static bool IsFirstRunChoice();

  engine::Handle<engine::Image> img_mask;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Button> ok;
  engine::Handle<engine::Text> ok_text;
  engine::Handle<engine::Toggle> us;
  engine::Handle<engine::Text> us_text;
  engine::Handle<engine::Toggle> br;
  engine::Handle<engine::Text> br_text;
  engine::Handle<engine::SceneObject> m_MainUI;

  framework::Language curLanguageIndex = framework::Language::English;
  framework::Language selectLanguageIndex = framework::Language::English;
  std::function<void()> onLanguageChanged;
};

}  // namespace ui
