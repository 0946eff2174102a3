// Plays sounds. Voices, their fades and their ends follow the engine's real time, so they behave the same
// with a device and without one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sound.h"

namespace engine {

class AudioDevice;

/// Names one playing of a sound. Never 0 and never reused; calls with one that has ended do nothing.
using VoiceId = int;

struct PlayOptions {
  float volume = 1;
  bool loop = false;
  bool muted = false;
  float fadeIn = 0;  ///< Seconds.
};

struct PlayedSound {
  std::string path;
  PlayOptions options;
};

class Audio {
 public:
  /// A device that cannot be opened is a warning, and the game plays on in silence.
  explicit Audio(bool useDevice);
  ~Audio();

  VoiceId Play(SoundRef sound, const PlayOptions& options = {});
  void Stop(VoiceId id, float fadeOut = 0);
  void StopAll();
  void Pause(VoiceId id);
  void Resume(VoiceId id);
  void SetVolume(VoiceId id, float volume);
  void SetMuted(VoiceId id, bool muted);

  /// True until the voice has ended, also while it is paused or fading out.
  bool IsPlaying(VoiceId id) const;
  /// What is heard of the voice now, from 0 to 1: its volume after mute, pause and fade.
  float Loudness(VoiceId id) const;

  /// Holds every voice, as when the app is in the background.
  void SetPaused(bool paused);

  void Update(float seconds);

  /// The asset paths of the voices that can be heard now.
  std::vector<std::string> Audible() const;
  /// The latest few hundred sounds that were started, oldest first.
  const std::vector<PlayedSound>& History() const { return m_History; }
  void ClearHistory() { m_History.clear(); }

 private:
  struct Voice {
    VoiceId id = 0;
    SoundRef sound;
    PlayOptions options;
    float position = 0;
    float fade = 1;
    float fadePerSecond = 0;  ///< Negative on the way out.
    bool paused = false;
    int channel = -1;  ///< The device's, or -1 in silence.
  };

  Voice* Find(VoiceId id);
  float LoudnessOf(const Voice& voice) const;
  void SyncDevice();

  std::unique_ptr<AudioDevice> m_Device;
  std::vector<Voice> m_Voices;
  std::vector<PlayedSound> m_History;
  VoiceId m_LastId = 0;
  bool m_Paused = false;
};

}  // namespace engine
