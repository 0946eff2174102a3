// Plays music, sounds and interface sounds by their row in the "Music", "Sound" and "UISound" tables, into
// the sound groups of those names, and remembers the music that plays.
#pragma once

#include <optional>
#include <string_view>

#include "framework/UserData.h"

namespace engine {
class Component;
}

namespace framework {
class SoundComponent;
}

namespace data {

class SoundExtension {
 public:
  /// The click of nearly every button.
  static constexpr int kClickSound = 1;

  /// Stops the music that plays, then plays the row's music in a loop. A missing row is a warning, and
  /// leaves silence.
  static std::optional<int> PlayMusic(framework::SoundComponent& soundComponent, int musicId,
                                      const framework::UserData& userData = {});
  /// Fades the remembered music out in a second and forgets it.
  static void StopMusic(framework::SoundComponent& soundComponent);
  static std::optional<int> MusicSerialId() { return s_MusicSerialId; }

  /// From the "wav" or the "mp3" file; it ends with `bindingEntity` when one is given.
  static std::optional<int> PlaySound(framework::SoundComponent& soundComponent, int soundId,
                                      bool wav = false, engine::Component* bindingEntity = nullptr,
                                      const framework::UserData& userData = {});
  static std::optional<int> PlayUISound(framework::SoundComponent& soundComponent, int uiSoundId,
                                        const framework::UserData& userData = {});
  /// Fades that sound out in half a second; nothing without an id.
  static void StopUISound(framework::SoundComponent& soundComponent, std::optional<int> serialId);

  /// True, with a warning, for an empty or unknown group.
  static bool IsMuted(framework::SoundComponent& soundComponent, std::string_view soundGroupName);
  /// 0, with a warning, for an empty or unknown group.
  static float GetVolume(framework::SoundComponent& soundComponent, std::string_view soundGroupName);

 private:
  static inline std::optional<int> s_MusicSerialId;
};

}  // namespace data
