/*
 * Checks that settings outlive the component that holds them and that a damaged store is not lost.
 * Each test puts a component into the world, works on settings.json in the temporary data folder
 * and reads the result back through a component or from the files.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "framework/setting/SettingComponent.h"
#include "tests/framework/support/FrameworkTest.h"

namespace framework {
namespace {

class SettingTest : public FrameworkTest {
 protected:
  std::string SettingsFile() const { return dataDir / "settings.json"; }

  /// Every file of the data folder with its bytes.
  std::map<std::string, std::string> DataFiles() const {
    std::map<std::string, std::string> files;
    // Looks at the top level of the folder only, and keys the files by bare name.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) {
      std::ifstream file(entry.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << file.rdbuf();
      files[entry.path().filename()] = bytes.str();
    }
    return files;
  }

  SettingComponent& AddSettings() { return world.Create("Settings").Add<SettingComponent>(); }
};

TEST_F(SettingTest, ValuesSurviveTheFrameworksEndAndANewRunReadsThem) {
  SettingComponent& settings = AddSettings();
  EXPECT_FLOAT_EQ(settings.GetFloat("Setting.MusicVolume", 0.3f), 0.3f);
  settings.SetString("Setting.Language", "PortugueseBrazil");
  settings.SetBool("Setting.MusicMuted", true);
  Framework::Shutdown(ShutdownType::Quit);  // Saves.
  // Destroys the first component, so its reference must not be used from here on. The values read
  // below can only come from the file.
  world.Clear();

  SettingComponent& next = AddSettings();
  EXPECT_EQ(next.GetString("Setting.Language"), "PortugueseBrazil");
  EXPECT_TRUE(next.GetBool("Setting.MusicMuted"));
}

TEST_F(SettingTest, AStoreCutShortIsKeptAsideAndTheRunStartsOnDefaults) {
  // Ends inside the second key. The first entry is complete, yet it is not salvaged either.
  const std::string cutShort = R"({"Setting.Language":"PortugueseBrazil","Setting.MusicVol)";
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the component looks for it.
  std::ofstream(SettingsFile(), std::ios::binary) << cutShort;

  SettingComponent& settings = AddSettings();
  EXPECT_FALSE(settings.Has("Setting.Language"));
  EXPECT_FLOAT_EQ(settings.GetFloat("Setting.MusicVolume", 0.3f), 0.3f);
  EXPECT_FALSE(settings.GetBool("Setting.MusicMuted", false));
  EXPECT_THAT(logged, ::testing::Contains(::testing::HasSubstr("unreadable")));

  settings.SetFloat("Setting.MusicVolume", 0.5f);
  ASSERT_TRUE(settings.Flush());
  const auto files = DataFiles();
  ASSERT_EQ(files.size(), 2u) << "the broken store was not kept beside the new one";
  for (const auto& [name, bytes] : files) {
    if (name == "settings.json") {
      EXPECT_THAT(bytes, ::testing::HasSubstr("Setting.MusicVolume"));
    } else {
      // The name of the kept file is left open; only its bytes must be the same as before.
      EXPECT_EQ(bytes, cutShort) << name;
    }
  }
}

}  // namespace
}  // namespace framework
