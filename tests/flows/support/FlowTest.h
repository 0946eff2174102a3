// The base of a whole-game flow: the driver on the stepped clock against a backend given by its address,
// with a data folder of its own, and the few questions that every flow asks of it.
#pragma once

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/ProgramOptions.h"
#include "app/SingletonManager.h"
#include "core/Decimal.h"
#include "core/Json.h"
#include "data/DataUserInfoManager.h"
#include "engine/Geometry.h"
#include "framework/Framework.h"
#include "framework/localization/Language.h"
#include "framework/resource/ResourceMode.h"
#include "tests/support/TempDir.h"
#include "tools/driver/Driver.h"

namespace tests {

/// Steps the game a frame at a time, with a moment of real time between frames, until `arrived`: for what
/// comes over the push channel, which runs in real time while the driver's clock waits only for HTTP. False
/// when it has not come within 30 s of real time.
inline bool StepUntil(driver::Driver& driver, const std::function<bool()>& arrived) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!arrived()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    driver.Run("step 0.02");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

/// The tap at the middle of a rectangle of the driver's answers, `[left, top, width, height]`.
inline std::string TapAtMiddle(const core::Json& rect) {
  return fmt::format("tap {0} {1}", rect[0].AsDouble() + rect[2].AsDouble() / 2,
                     rect[1].AsDouble() + rect[3].AsDouble() / 2);
}

/// The tap at the middle of the first button of a "buttons" answer whose path holds `part`, for a target that
/// moves (the balloon); empty when no such button shows.
inline std::string TapOnButton(const core::Json& buttons, std::string_view part) {
  for (const core::Json& button : buttons["buttons"].Items()) {
    if (button["path"].AsString().find(part) != std::string::npos) return TapAtMiddle(button["rect"]);
  }
  return {};
}

/// What a flow may choose of how the game starts; by default, the packed assets on a phone of 9:16.
struct RunOptions {
  framework::ResourceMode resourceMode = framework::ResourceMode::Package;
  /// Unset: the language that the device reports of its own.
  std::optional<framework::Language> deviceLanguage;
  engine::Vec2 size{1080, 1920};
};

class FlowTest : public ::testing::Test {
 protected:
  ~FlowTest() override {
    driver.reset();
    framework::Framework::Options().resourceMode.reset();
    framework::Framework::Options().deviceLanguage.reset();
  }

  /// A new run of the game, as a new start of the app: the singletons of the last run are gone.
  void Start(const std::string& backendUrl, const RunOptions& run = {}) {
    driver.reset();
    app::SingletonManager::Instance().DestroyAll();
    framework::Framework::Options().resourceMode = run.resourceMode;
    framework::Framework::Options().deviceLanguage = run.deviceLanguage;
    app::ProgramOptions options;
    options.dataDir = dataDir.Path();
    options.size = run.size;
    options.backendUrl = backendUrl;
    driver = std::make_unique<driver::Driver>(std::move(options), kSeed);
  }

  /// On the first run's language form: taps the flag ("us" or "br") and goes on, up to the consent form.
  void ChooseLanguage(const std::string& flag) {
    Ok("wait SelectLanguageForm");
    Ok("tap SelectLanguageForm/MainUI/Languagepoint/" + flag);
    Ok("tap SelectLanguageForm/MainUI/ok");
    Ok("wait PrivacyPolicyForm");
  }

  /// Runs a driver command, which must succeed.
  core::Json Ok(const std::string& line) {
    const auto answer = driver->Run(line);
    EXPECT_TRUE(answer && (*answer)["ok"].AsBool()) << line << " answered " << (answer ? answer->Dump() : "");
    return answer ? *answer : core::Json();
  }
  std::string Procedure() { return Ok("state")["procedure"].AsString(); }
  /// The open forms, topmost first.
  std::vector<std::string> Forms() {
    std::vector<std::string> forms;
    const core::Json state = Ok("state");
    for (const core::Json& form : state["forms"].Items()) forms.push_back(form.AsString());
    return forms;
  }
  std::string Topmost() {
    const core::Json state = Ok("state");
    return state["forms"].Size() > 0 ? state["forms"][0].AsString() : std::string();
  }
  bool IsOpen(const std::string& form) {
    const core::Json state = Ok("state");
    for (const core::Json& open : state["forms"].Items()) {
      if (open.AsString() == form) return true;
    }
    return false;
  }
  std::string Texts() { return Ok("texts").Dump(); }
  /// Writes GOLDLINK_SHOTS/<name>.png when that folder is given, so that it can be looked at.
  void Shot(const std::string& name) {
    const char* folder = std::getenv("GOLDLINK_SHOTS");
    if (folder && *folder) Ok(fmt::format("shot {0}/{1}.png", folder, name));
  }

  /// The gold that the game shows the player.
  static core::Decimal Gold() { return data::DataUserInfoManager::Instance().User().GoldRewards.num; }

  static constexpr int kSeed = 7;

  TempDir dataDir;
  std::unique_ptr<driver::Driver> driver;
};

}  // namespace tests
