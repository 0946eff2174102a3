/*
 * Plays short silent sounds and checks how voices start, fade, pause, loop and end as time is
 * advanced by hand. The first three tests use the engine's own audio and move it with Step; the
 * last two build an Audio of their own under a chosen SDL driver and move it with Update. In both
 * cases a voice must end by elapsed time, so the same timings hold with a device and without one.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "tests/engine/support/EngineTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::IsEmpty;

/// A silent mono WAV file of 16-bit samples at 8000 a second.
SoundRef Silence(std::string path, float seconds) {
  // Writes the lowest byte first, as WAV requires, whatever the byte order of the machine: 16000
  // in 4 bytes becomes 80 3E 00 00.
  const auto put = [](std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  // Truncates to whole samples before doubling, so the byte count stays even: 1 second gives 8000
  // samples and 16000 bytes.
  const auto data = static_cast<std::uint32_t>(seconds * 8000) * 2;
  std::string wav = "RIFF";
  // The RIFF size leaves out its own 8-byte header but counts the other 36 header bytes: 16036 for
  // 1 second.
  put(wav, 36 + data, 4);
  wav += "WAVEfmt ";
  put(wav, 16, 4);
  put(wav, 1, 2);      // PCM
  put(wav, 1, 2);      // mono
  put(wav, 8000, 4);   // samples a second
  put(wav, 16000, 4);  // bytes a second
  put(wav, 2, 2);      // bytes a frame
  put(wav, 16, 2);     // bits a sample
  wav += "data";
  put(wav, data, 4);
  wav.append(data, '\0');
  return std::make_shared<const Sound>(std::move(path), std::move(wav));
}

class AudioTest : public EngineTest {
 protected:
  Audio& audio = engine.GetAudio();
  // The name ends in .mp3 though the bytes are WAV; the path is what Audible and History report.
  SoundRef click = Silence("Assets/Game/UI/UISounds/click.mp3", 1);
  SoundRef music = Silence("Assets/Game/Music/home.mp3", 2);
};

TEST_F(AudioTest, VoicesEndOnTheClockWithoutADevice) {
  const VoiceId once = audio.Play(click);
  const VoiceId loop = audio.Play(music, {.volume = 0.3f, .loop = true});
  EXPECT_NE(once, loop);
  // The click lasts 1 second, so it sounds at 0.9 and has ended at 1.1. By 6.1 the 2-second music
  // has wrapped round three times and plays on.
  Step(0.9);
  EXPECT_TRUE(audio.IsPlaying(once));
  EXPECT_THAT(audio.Audible(), ElementsAre(click->Path(), music->Path()));
  Step(0.2);
  EXPECT_FALSE(audio.IsPlaying(once));
  Step(5);
  EXPECT_TRUE(audio.IsPlaying(loop));
  EXPECT_FLOAT_EQ(audio.Loudness(loop), 0.3f);
  audio.Stop(once);  // Ended already: nothing happens.
  EXPECT_THAT(audio.History().back().path, music->Path());
  EXPECT_TRUE(audio.History().back().options.loop);
}

TEST_F(AudioTest, FadesRunInAndOutAndAFadedVoiceEnds) {
  const VoiceId voice = audio.Play(music, {.loop = true, .fadeIn = 1});
  EXPECT_EQ(audio.Loudness(voice), 0);
  // Halfway through the 1-second fade the loudness is near 0.5; at 1.5 seconds it must be exactly
  // 1, not beyond it.
  Step(0.5);
  EXPECT_THAT(audio.Loudness(voice), FloatNear(0.5f, 0.02f));
  Step(1);
  EXPECT_EQ(audio.Loudness(voice), 1);

  audio.Stop(voice, 0.5f);
  Step(0.25);
  EXPECT_THAT(audio.Loudness(voice), FloatNear(0.5f, 0.02f));
  EXPECT_TRUE(audio.IsPlaying(voice));
  // The fade out has now run 0.55 of its 0.5 seconds, which ends the voice even though it loops.
  Step(0.3);
  EXPECT_FALSE(audio.IsPlaying(voice));
  EXPECT_THAT(audio.Audible(), IsEmpty());
}

TEST_F(AudioTest, PausedAndMutedVoicesAreSilentAndAPausedOneHoldsItsPlace) {
  const VoiceId voice = audio.Play(click, {.volume = 0.8f});
  const VoiceId other = audio.Play(music, {.loop = true});
  audio.SetMuted(other, true);
  Step(0.5);
  // Half of the click is used up here. The 2 seconds paused must not count, nor the 2 under
  // SetPaused below, so it still plays at 0.5 + 0.4 and has ended at 0.5 + 0.4 + 0.2.
  audio.Pause(voice);
  Step(2);
  EXPECT_TRUE(audio.IsPlaying(voice));
  EXPECT_THAT(audio.Audible(), IsEmpty());
  audio.Resume(voice);
  audio.SetVolume(voice, 0.4f);
  EXPECT_FLOAT_EQ(audio.Loudness(voice), 0.4f);

  audio.SetPaused(true);  // As in the background: everything holds.
  Step(2);
  EXPECT_EQ(audio.Loudness(voice), 0);
  audio.SetPaused(false);
  Step(0.4);
  EXPECT_TRUE(audio.IsPlaying(voice));
  Step(0.2);
  EXPECT_FALSE(audio.IsPlaying(voice));
}

TEST_F(AudioTest, AMissingDeviceIsAWarningAndTheVoicesStillKeepTime) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::vector<std::string> warnings;
  core::Log::SetListener([&](core::LogLevel level, std::string_view line) {
    if (level == core::LogLevel::Warning) warnings.emplace_back(line);
    if (level == core::LogLevel::Error) errors.emplace_back(line);
  });
  // SDL reads the driver name from the environment when audio is opened, so the variable has to be
  // set before this constructor runs.
  Audio silent(true);
  ::unsetenv("SDL_AUDIODRIVER");
  // The listener holds a reference to the local warnings, so it must be dropped before the test
  // returns.
  core::Log::SetListener({});
  EXPECT_THAT(warnings, ElementsAre(::testing::HasSubstr("No audio device")));
  EXPECT_THAT(errors, IsEmpty());

  const VoiceId voice = silent.Play(click);
  silent.Update(0.6f);
  silent.Update(0.6f);
  EXPECT_FALSE(silent.IsPlaying(voice));
}

TEST_F(AudioTest, ADeviceDecodesAndPlaysTheSameVoices) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::vector<std::string> warnings;
  core::Log::SetListener([&](core::LogLevel level, std::string_view line) {
    if (level >= core::LogLevel::Warning) warnings.emplace_back(line);
  });
  {
    // The inner block destroys the device while the listener is still set, so warnings from its
    // teardown are caught too.
    Audio device(true);
    const VoiceId once = device.Play(click, {.fadeIn = 0.2f});
    const VoiceId loop = device.Play(music, {.loop = true});
    device.Update(0.5f);
    device.Pause(loop);
    device.Update(0.6f);
    EXPECT_FALSE(device.IsPlaying(once));
    // The loop is paused at this point, yet a stop with a fade must still finish it.
    device.Stop(loop, 0.1f);
    device.Update(0.2f);
    EXPECT_FALSE(device.IsPlaying(loop));
    // Leaves a voice playing, so that the destructor runs with one in progress.
    device.Play(click);
  }
  ::unsetenv("SDL_AUDIODRIVER");
  core::Log::SetListener({});
  EXPECT_THAT(warnings, IsEmpty());
}

}  // namespace
}  // namespace engine
