// A headless engine with the baked assets and every component that the game's layouts name, which taps
// through the real hit test, reads either language's texts and saves screenshots when asked to.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Program.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"
#include "tests/engine/support/PointerTest.h"

namespace app {

class GameSceneTest : public engine::PointerTest {
 protected:
  GameSceneTest() {
    framework::RegisterFrameworkComponents(engine.GetComponentRegistry());
    RegisterGameComponents(engine.GetComponentRegistry());
  }
  ~GameSceneTest() override {
    framework::Framework::Shutdown(framework::ShutdownType::Quit);
    world.Clear();
  }

  /// Switches the localization component to the language and reads a baked dictionary into it.
  void UseLanguage(framework::Language language,
                   const std::string& dictionary = "Assets/Boot/Dictionary.xml") {
    auto& localization = framework::Framework::Get<framework::LocalizationComponent>();
    localization.SetLanguage(language);
    localization.ParseData(*engine.GetAssets().LoadText(dictionary));
  }

  /// Taps the middle of an object's rectangle.
  void TapOn(engine::SceneObject& object) {
    const engine::Rect rect = object.GetTransform().WorldRect();
    Tap((rect.min + rect.max) * 0.5f);
  }

  /// The back key, down and up; the next frame sees it released.
  void ReleaseBack() {
    Key(engine::Key::Back, true);
    Key(engine::Key::Back, false);
  }

  /// Writes the frame to GOLDLINK_SHOTS/<name>.png when that folder is given, so that it can be looked at.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("GOLDLINK_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    engine.GetRenderer().SaveScreenshot(std::string(folder) + "/" + name + ".png", {1080, 1920});
  }
};

}  // namespace app
