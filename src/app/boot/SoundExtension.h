// Mutes and sets the volume of a sound group, and keeps both in the settings at once.
#pragma once

#include <string_view>

namespace framework {
class SettingComponent;
class SoundComponent;
class SoundGroup;
}  // namespace framework

namespace app::boot {

class SoundExtension {
 public:
  /// Stores "Setting.<group>Muted" and saves the settings. An unknown group changes and stores nothing.
  static void Mute(framework::SoundComponent& soundComponent, std::string_view soundGroupName, bool mute);
  /// Stores "Setting.<group>Volume" and saves the settings.
  static void SetVolume(framework::SoundComponent& soundComponent, std::string_view soundGroupName,
                        float volume);

  /// What the launch does: mutes and sets each group as stored, and so stores every value again.
  static void ApplyStoredSettings(framework::SoundComponent& soundComponent,
                                  const framework::SettingComponent& settings);

  /// The group, or null with a warning for an empty or unknown name.
  static framework::SoundGroup* GetSoundGroup(framework::SoundComponent& soundComponent,
                                              std::string_view soundGroupName);
};

}  // namespace app::boot
