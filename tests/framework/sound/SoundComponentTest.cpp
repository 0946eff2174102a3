/*
 * Plays short generated wave files through the sound component and compares the result with what
 * the engine's audio reports as audible. The fixture registers the component types, writes the
 * files and builds the framework object from layout text. A sound is first loaded and starts in a
 * later frame, so the tests step the engine after each request.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "framework/base/BaseComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/sound/SoundComponent.h"
#include "tests/framework/support/FrameworkTest.h"
#include "tests/framework/support/WaveFile.h"

namespace framework {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using ::tests::Wave;

class SoundComponentTest : public FrameworkTest {
 protected:
  SoundComponentTest() {
    // Must come before Build, because the layout names the components by type.
    registry.Add<BaseComponent, ResourceComponent, SoundComponent>();
    for (const char* name : {"a", "b", "c"}) WriteAsset(std::string("Sounds/") + name + ".wav", Wave(10));
    // Short enough to end within the one second that a test steps, unlike the others.
    WriteAsset("Sounds/short.wav", Wave(0.5));
    Build(R"(
      <Node name="Framework">
        <Add type="BaseComponent"/>
        <Add type="ResourceComponent"/>
        <Add type="SoundComponent" groups="Music:1 UISound:2"/>
      </Node>)");
    sound = &Framework::Get<SoundComponent>();
  }

  int Play(const char* name, const char* group, SoundParams params = {}) {
    return sound->PlaySound(std::string("Sounds/") + name + ".wav", group, 0, params);
  }

  // Bound to the engine of the base fixture, which is complete before this member is initialised.
  engine::Audio& audio = engine.GetAudio();
  SoundComponent* sound = nullptr;
};

TEST_F(SoundComponentTest, ANewSoundTakesTheVoiceOfTheOldestOfTheLowestPriority) {
  // The layout gives this group two voices, so a and b fill it and a third sound has to displace
  // one.
  const int a = Play("a", "UISound", {.priority = 1});
  const int b = Play("b", "UISound", {.priority = 0});
  EXPECT_TRUE(sound->IsLoadingSound(a));
  StepFrames();
  EXPECT_THAT(audio.Audible(), UnorderedElementsAre("Sounds/a.wav", "Sounds/b.wav"));

  const int c = Play("c", "UISound", {.priority = 0});  // replaces b, the only one of priority 0
  StepFrames();
  EXPECT_TRUE(sound->IsPlayingSound(a));
  EXPECT_FALSE(sound->IsPlayingSound(b));
  EXPECT_TRUE(sound->IsPlayingSound(c));

  // A refused sound still gets a number, but it never plays and takes no voice from the others.
  const int refused = Play("b", "UISound", {.priority = -1});  // lower than all that play
  StepFrames();
  EXPECT_FALSE(sound->IsPlayingSound(refused));
  EXPECT_THAT(audio.Audible(), UnorderedElementsAre("Sounds/a.wav", "Sounds/c.wav"));

  // Goes to the other group, so the two voices under test stay as they are.
  const int ending = Play("short", "Music");
  Step(1);
  EXPECT_FALSE(sound->IsPlayingSound(ending));
  // A sound that has ended by itself can no longer be stopped, and the call says so by returning
  // false.
  EXPECT_FALSE(sound->StopSound(ending));
  EXPECT_TRUE(sound->StopSound(a));
  EXPECT_FALSE(sound->IsPlayingSound(a));
}

TEST_F(SoundComponentTest, AGroupMutesAndScalesItsSoundsAndHandsOnTheirParameters) {
  SoundGroup& music = *sound->GetGroup("Music");
  Play("a", "Music", {.loop = true, .volumeInGroup = 0.5f, .fadeInSeconds = 1});
  StepFrames();
  music.SetMuted(true);
  // Muting makes the sound inaudible without ending it, which is why it is back after the next
  // call without being played again.
  EXPECT_THAT(audio.Audible(), IsEmpty());
  music.SetMuted(false);
  EXPECT_THAT(audio.Audible(), ElementsAre("Sounds/a.wav"));

  music.SetVolume(0.5f);
  music.SetMuted(true);
  // Forgets the first sound, so the single entry below belongs to the second.
  audio.ClearHistory();
  Play("b", "Music", {.volumeInGroup = 0.5f});
  StepFrames();
  ASSERT_EQ(audio.History().size(), 1u);
  const engine::PlayOptions& options = audio.History()[0].options;
  // The volume of the group times that of the sound: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(options.volume, 0.25f);
  // A sound started in a muted group begins muted and does not wait for the next change of the
  // group.
  EXPECT_TRUE(options.muted);
  EXPECT_FALSE(options.loop);
  EXPECT_TRUE(music.IsMuted());
  EXPECT_THROW(Play("a", "Nowhere"), std::invalid_argument);
}

TEST_F(SoundComponentTest, ASoundEndsWithWhatItIsBoundToAndALoadCanBeCalledOff) {
  engine::SceneObject& owner = world.Create("balloon");
  engine::Component& anchor = owner.Add<engine::Component>();
  const int bound = Play("a", "UISound", {.boundTo = &anchor});
  const int calledOff = Play("b", "UISound");
  // The sound is still loading here, and calling off its load counts as stopping it.
  EXPECT_TRUE(sound->StopSound(calledOff));
  const int missing = sound->PlaySound("Sounds/none.wav", "UISound", 0);
  StepFrames();
  EXPECT_THAT(audio.Audible(), ElementsAre("Sounds/a.wav"));
  EXPECT_FALSE(sound->IsPlayingSound(missing));
  // Exactly one message: the missing file is logged, while the load that was called off leaves no
  // trace.
  EXPECT_THAT(logged, ElementsAre(HasSubstr("Sounds/none.wav")));

  // Making the owner inactive is enough to end the sound; it need not be destroyed.
  owner.SetActive(false);
  StepFrames();
  EXPECT_FALSE(sound->IsPlayingSound(bound));

  // Still loading when the framework shuts down, so the last check also covers a load that is
  // under way.
  Play("c", "UISound");
  Framework::Shutdown(ShutdownType::Quit);
  StepFrames(2);
  EXPECT_THAT(audio.Audible(), IsEmpty());
}

}  // namespace
}  // namespace framework
