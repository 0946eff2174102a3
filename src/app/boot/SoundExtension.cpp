#include "app/boot/SoundExtension.h"

#include <array>

#include "app/boot/Constant.h"
#include "core/Format.h"
#include "core/Log.h"
#include "framework/Framework.h"
#include "framework/setting/SettingComponent.h"
#include "framework/sound/SoundComponent.h"

namespace app::boot {
namespace {

struct GroupDefaults {
  std::string_view name;
  float volume;
};

/// In the order in which the launch applies them.
constexpr std::array<GroupDefaults, 3> kGroups{{{"Music", 0.3f}, {"Sound", 1}, {"UISound", 1}}};

std::string MutedKey(std::string_view group) {
  return core::Format(Constant::Setting::SoundGroupMuted, std::string(group));
}

std::string VolumeKey(std::string_view group) {
  return core::Format(Constant::Setting::SoundGroupVolume, std::string(group));
}

}  // namespace

framework::SoundGroup* SoundExtension::GetSoundGroup(framework::SoundComponent& soundComponent,
                                                     std::string_view soundGroupName) {
  if (soundGroupName.empty()) {
    core::Log::Warning("Sound group is invalid.");
    return nullptr;
  }
  framework::SoundGroup* group = soundComponent.GetGroup(soundGroupName);
  if (!group) core::Log::Warning("Sound group '{0}' is invalid.", soundGroupName);
  return group;
}

void SoundExtension::Mute(framework::SoundComponent& soundComponent, std::string_view soundGroupName,
                          bool mute) {
  framework::SoundGroup* group = GetSoundGroup(soundComponent, soundGroupName);
  if (!group) return;
  group->SetMuted(mute);
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  settings.SetBool(MutedKey(soundGroupName), mute);
  settings.Save();
}

void SoundExtension::SetVolume(framework::SoundComponent& soundComponent, std::string_view soundGroupName,
                               float volume) {
  framework::SoundGroup* group = GetSoundGroup(soundComponent, soundGroupName);
  if (!group) return;
  group->SetVolume(volume);
  auto& settings = framework::Framework::Get<framework::SettingComponent>();
  settings.SetFloat(VolumeKey(soundGroupName), volume);
  settings.Save();
}

void SoundExtension::ApplyStoredSettings(framework::SoundComponent& soundComponent,
                                         const framework::SettingComponent& settings) {
  for (const GroupDefaults& group : kGroups) {
    Mute(soundComponent, group.name, settings.GetBool(MutedKey(group.name), false));
    SetVolume(soundComponent, group.name, settings.GetFloat(VolumeKey(group.name), group.volume));
  }
}

}  // namespace app::boot
