/*
 * Turns a numeric sound id into a playing sound. Each play method looks up the id's table row,
 * builds an asset path from its AssetName and hands that to the sound component with the playback
 * settings, returning a serial id by which the sound can be stopped. Only the music's serial id is
 * remembered here, in one static shared by all callers; whoever starts another sound keeps its id.
 */
#include "data/SoundExtension.h"

#include "app/Constant.h"
#include "app/boot/SoundExtension.h"
#include "core/Log.h"
#include "data/AssetUtility.h"
#include "data/DRMusic.h"
#include "data/DRSound.h"
#include "data/DRUISound.h"
#include "framework/Framework.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/sound/SoundComponent.h"

namespace data {
namespace {

constexpr int kMusicPriority = 64;
// PlayMusic does not wait for the old track's fade-out before it starts the new one, so the two
// can overlap for about a second.
constexpr float kMusicFadeInSeconds = 1;
constexpr float kMusicFadeOutSeconds = 1;
constexpr float kUISoundFadeOutSeconds = 0.5f;

// The row type selects the table. Null means either that the row is missing or that there is no
// table component yet; callers treat both alike, with a warning and no sound.
template <class Row>
const Row* FindRow(int id) {
  const auto* tables = framework::Framework::Find<framework::DataTableComponent>();
  return tables ? tables->GetRow<Row>(id) : nullptr;
}

}  // namespace

std::optional<int> SoundExtension::PlayMusic(framework::SoundComponent& soundComponent, int musicId,
                                             const framework::UserData& /*userData*/) {
  // This must come before s_MusicSerialId is overwritten below, as the old track could no longer
  // be stopped once its id is lost.
  StopMusic(soundComponent);
  const DRMusic* row = FindRow<DRMusic>(musicId);
  if (!row) {
    core::Log::Warning("Can not load music '{0}' from data table.", musicId);
    return std::nullopt;
  }
  const framework::SoundParams params{
      .priority = kMusicPriority, .loop = true, .volumeInGroup = 1, .fadeInSeconds = kMusicFadeInSeconds};
  s_MusicSerialId = soundComponent.PlaySound(AssetUtility::GetMusicAsset(row->AssetName), "Music",
                                             app::Constant::AssetPriority::MusicAsset, params);
  return s_MusicSerialId;
}

void SoundExtension::StopMusic(framework::SoundComponent& soundComponent) {
  if (!s_MusicSerialId) return;
  soundComponent.StopSound(*s_MusicSerialId, kMusicFadeOutSeconds);
  // Forgetting the id makes a second StopMusic do nothing. The id is not cleared in any other way,
  // so it stays set even if the music has ended by itself.
  s_MusicSerialId.reset();
}

std::optional<int> SoundExtension::PlaySound(framework::SoundComponent& soundComponent, int soundId, bool wav,
                                             engine::Component* bindingEntity,
                                             const framework::UserData& /*userData*/) {
  const DRSound* row = FindRow<DRSound>(soundId);
  if (!row) {
    core::Log::Warning("Can not load sound '{0}' from data table.", soundId);
    return std::nullopt;
  }
  // Unlike music, whose settings are fixed above, a sound takes priority, looping, volume and
  // spatial blend from its row.
  framework::SoundParams params{.priority = row->Priority,
                                .loop = row->Loop,
                                .volumeInGroup = row->Volume,
                                .spatialBlend = row->SpatialBlend};
  if (bindingEntity) params.boundTo = engine::Handle<engine::Component>(*bindingEntity);
  return soundComponent.PlaySound(AssetUtility::GetSoundAsset(row->AssetName, wav), "Sound",
                                  app::Constant::AssetPriority::SoundAsset, params);
}

std::optional<int> SoundExtension::PlayUISound(framework::SoundComponent& soundComponent, int uiSoundId,
                                               const framework::UserData& /*userData*/) {
  const DRUISound* row = FindRow<DRUISound>(uiSoundId);
  if (!row) {
    core::Log::Warning("Can not load UI sound '{0}' from data table.", uiSoundId);
    return std::nullopt;
  }
  // Interface sounds play once; the row decides only priority and volume.
  const framework::SoundParams params{.priority = row->Priority, .loop = false, .volumeInGroup = row->Volume};
  return soundComponent.PlaySound(AssetUtility::GetUISoundAsset(row->AssetName), "UISound",
                                  app::Constant::AssetPriority::UISoundAsset, params);
}

void SoundExtension::StopUISound(framework::SoundComponent& soundComponent, std::optional<int> serialId) {
  // PlayUISound returns no id for a missing row, so its result can be passed here unchecked.
  if (serialId) soundComponent.StopSound(*serialId, kUISoundFadeOutSeconds);
}

bool SoundExtension::IsMuted(framework::SoundComponent& soundComponent, std::string_view soundGroupName) {
  const framework::SoundGroup* group =
      app::boot::SoundExtension::GetSoundGroup(soundComponent, soundGroupName);
  return group ? group->IsMuted() : true;
}

float SoundExtension::GetVolume(framework::SoundComponent& soundComponent, std::string_view soundGroupName) {
  const framework::SoundGroup* group =
      app::boot::SoundExtension::GetSoundGroup(soundComponent, soundGroupName);
  // Agrees with IsMuted: a group that cannot be found reads as muted and as volume 0.
  return group ? group->Volume() : 0;
}

}  // namespace data
