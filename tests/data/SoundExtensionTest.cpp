/*
 * Plays music and sounds by the row numbers of data tables and checks what becomes audible, what
 * is logged and which settings are stored. The fixture writes two small tables and their sound
 * files before it starts the game, then loads the tables, so that a row number leads to a real
 * asset. Playing only requests the asset, and a frame has to pass before Audible lists it. Muting
 * goes through the stored settings, which a later launch applies to the sound groups again.
 */
#include <cstdint>
#include <string>

#include <gmock/gmock.h>

#include "app/boot/SoundExtension.h"
#include "core/FileWriter.h"
#include "core/KeyValueStore.h"
#include "data/AssetUtility.h"
#include "data/DataTableExtension.h"
#include "data/SoundExtension.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "tests/framework/support/WaveFile.h"
#include "tests/ui/support/UIFormTest.h"

namespace data {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using ::tests::Wave;

class SoundExtensionTest : public ui::UIFormTest {
 protected:
  SoundExtensionTest() {
    // The first four rows are left empty and the data begins with the fifth. Its first cell is the
    // number that PlayMusic is given and its third the asset's name.
    WriteAsset(AssetUtility::GetDataTableAsset("Music", false), R"([[], [], [], [], ["2", "", "home"]])");
    WriteAsset(AssetUtility::GetDataTableAsset("UISound", false),
               R"([[], [], [], [], ["1", "", "click", "64", "0.5"]])");
    WriteAsset(AssetUtility::GetMusicAsset("home"), Wave(10));
    WriteAsset(AssetUtility::GetUISoundAsset("click"), Wave(0.2));
    Start({});
    auto& tables = framework::Framework::Get<framework::DataTableComponent>();
    DataTableExtension::LoadDataTable(tables, "Music", AssetUtility::GetDataTableAsset("Music", false));
    DataTableExtension::LoadDataTable(tables, "UISound", AssetUtility::GetDataTableAsset("UISound", false));
    // The tables load over frames; without this step no row would be found yet.
    StepFrames();
    sound = &framework::Framework::Get<framework::SoundComponent>();
  }
  // MusicSerialId takes no component, so what it remembers does not end with this fixture's game.
  // Stopping the music keeps its id from reaching the next test.
  ~SoundExtensionTest() override { SoundExtension::StopMusic(*sound); }

  framework::SoundComponent* sound = nullptr;
  engine::Audio& audio = engine.GetAudio();
};

TEST_F(SoundExtensionTest, MusicWithoutARowStopsTheMusicThatPlayedAndLeavesSilence) {
  const auto home = SoundExtension::PlayMusic(*sound, 2);
  ASSERT_TRUE(home);
  StepFrames();
  EXPECT_THAT(audio.Audible(), ElementsAre("Assets/Game/Music/home.mp3"));
  EXPECT_EQ(SoundExtension::MusicSerialId(), home);

  // A missing row still ends the music that was playing: its serial id is gone at once, while the
  // sound itself takes its fade-out to fall silent.
  EXPECT_FALSE(SoundExtension::PlayMusic(*sound, 7));
  EXPECT_THAT(logged, Contains(HasSubstr("Can not load music '7' from data table.")));
  EXPECT_FALSE(SoundExtension::MusicSerialId());
  Step(1.1);  // its fade-out
  EXPECT_THAT(audio.Audible(), IsEmpty());
}

TEST_F(SoundExtensionTest, AUISoundPlaysByItsRowAndAMissingRowIsAWarning) {
  EXPECT_TRUE(SoundExtension::PlayUISound(*sound, 1));
  StepFrames();
  EXPECT_THAT(audio.Audible(), ElementsAre("Assets/Game/UI/UISounds/click.mp3"));
  EXPECT_FALSE(SoundExtension::PlayUISound(*sound, 2));
  EXPECT_THAT(logged, Contains(HasSubstr("Can not load UI sound '2' from data table.")));
  // No table named Sound was loaded at all, and that ends in the same kind of warning as a missing
  // row.
  EXPECT_FALSE(SoundExtension::PlaySound(*sound, 0));
  EXPECT_THAT(logged, Contains(HasSubstr("Can not load sound '0' from data table.")));
}

TEST_F(SoundExtensionTest, AnUnknownGroupIsMutedAndChangesNothing) {
  EXPECT_TRUE(SoundExtension::IsMuted(*sound, ""));
  // ElementsAre demands that this be the only line logged so far, so the fixture's own start has
  // to stay free of warnings.
  EXPECT_THAT(logged, ElementsAre(HasSubstr("Sound group is invalid.")));
  EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Voices"), 0);
  EXPECT_THAT(logged, Contains(HasSubstr("Sound group 'Voices' is invalid.")));
  // Inside this namespace a bare SoundExtension means the one in data; the one that stores
  // settings has to be named in full. For an unknown group it must not leave a setting behind.
  app::boot::SoundExtension::Mute(*sound, "Voices", true);
  EXPECT_FALSE(framework::Framework::Get<framework::SettingComponent>().Has("Setting.VoicesMuted"));
  EXPECT_FALSE(SoundExtension::IsMuted(*sound, "UISound"));
}

TEST_F(SoundExtensionTest, MutingIsStoredAtOnceAndTheNextLaunchAppliesIt) {
  app::boot::SoundExtension::Mute(*sound, "UISound", true);
  EXPECT_TRUE(SoundExtension::IsMuted(*sound, "UISound"));
  // Saved at once: once the writer has caught up, a store read from the file has it.
  engine::Engine::Current().GetFileWriter().Flush();
  core::KeyValueStore saved((std::filesystem::path(dataDir.Path()) / "settings.json").string());
  EXPECT_TRUE(saved.GetBool("Setting.UISoundMuted"));

  // The live group is unmuted without touching the stored setting, so only ApplyStoredSettings can
  // bring the mute back.
  sound->GetGroup("UISound")->SetMuted(false);
  app::boot::SoundExtension::ApplyStoredSettings(*sound,
                                                 framework::Framework::Get<framework::SettingComponent>());
  EXPECT_TRUE(SoundExtension::IsMuted(*sound, "UISound"));
  EXPECT_FALSE(SoundExtension::IsMuted(*sound, "Music"));
  // Nothing was stored for these volumes by the test, so they show the defaults: 0.3 for music and
  // 1 for sounds.
  EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Music"), 0.3f);
  EXPECT_FLOAT_EQ(SoundExtension::GetVolume(*sound, "Sound"), 1);
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  // All six keys exist by now, though the test itself set just one of them: the defaults are
  // written to the settings too.
  for (const char* key : {"Setting.MusicMuted", "Setting.MusicVolume", "Setting.SoundMuted",
                          "Setting.SoundVolume", "Setting.UISoundMuted", "Setting.UISoundVolume"}) {
    EXPECT_TRUE(settings.Has(key)) << key;
  }
}

}  // namespace
}  // namespace data
