/*
 * Checks that preferences written through one Engine are read back by a later one that is given
 * the same data folder.
 */
#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "engine/assets/AssetSource.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

TEST(PreferencesTest, TheEngineKeepsThemInItsDataFolderBetweenRuns) {
  tests::TempDir folder;
  core::SteppedClock clock;
  core::Random random{1};
  const EngineOptions options{.assetFolder = AssetSource::DefaultFolder(), .dataFolder = folder.Path()};
  {
    // The inner block destroys the first engine before the second is built, so the values can only
    // come from the folder. A key never set reads as an empty string.
    Engine engine(clock, random, options);
    EXPECT_EQ(engine.GetPreferences().GetString("DeviceIDGoldlink"), "");
    engine.GetPreferences().SetString("DeviceIDGoldlink", "d-42");
    engine.GetPreferences().SetInt("FirestOpenColoring", 1);
  }
  Engine again(clock, random, options);
  EXPECT_EQ(again.GetPreferences().GetString("DeviceIDGoldlink"), "d-42");
  EXPECT_EQ(again.GetPreferences().GetInt("FirestOpenColoring"), 1);
}

}  // namespace
}  // namespace engine
