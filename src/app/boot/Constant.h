// The keys under which the boot layer keeps the language and the sound settings.
#pragma once

#include <string_view>

namespace app::boot {

class Constant {
 public:
  struct Setting {
    static constexpr std::string_view Language = "Setting.Language";
    /// {0} is the sound group's name.
    static constexpr std::string_view SoundGroupMuted = "Setting.{0}Muted";
    static constexpr std::string_view SoundGroupVolume = "Setting.{0}Volume";
    static constexpr std::string_view MusicMuted = "Setting.MusicMuted";
    static constexpr std::string_view MusicVolume = "Setting.MusicVolume";
    static constexpr std::string_view SoundMuted = "Setting.SoundMuted";
    static constexpr std::string_view SoundVolume = "Setting.SoundVolume";
    static constexpr std::string_view UISoundMuted = "Setting.UISoundMuted";
    static constexpr std::string_view UISoundVolume = "Setting.UISoundVolume";
    // Of the development login.
    static constexpr std::string_view DEV_AND_ID = "DEV_AND_ID";
    static constexpr std::string_view DEV_CLIENT_ID = "DEV_CLIENT_ID";
    static constexpr std::string_view DEV_GAID = "DEV_GAID";
  };
};

}  // namespace app::boot
