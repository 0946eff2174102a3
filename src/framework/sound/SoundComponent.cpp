/*
 * Gives each sound a serial id, loads its asset and hands it to a group, which does the playing.
 * While the asset loads, the id stands in m_Loading, whose lifetime the load is bound to;
 * afterwards the group knows it. Stopping by id therefore looks in both places, and each step lets
 * the groups drop sounds that have ended.
 */
#include "framework/sound/SoundComponent.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "core/Log.h"
#include "engine/layout/Properties.h"
#include "framework/Framework.h"
#include "framework/NamedNumbers.h"
#include "framework/resource/ResourceComponent.h"

namespace framework {

void SoundComponent::Load(engine::Properties& properties) {
  for (const NamedNumber& group : ReadNamedNumbers(properties, "groups")) AddGroup(group.name, group.number);
}

SoundGroup& SoundComponent::AddGroup(const std::string& name, int voices) {
  // try_emplace leaves an existing group untouched, so a refused duplicate does not change its
  // voices or sounds.
  const auto [group, added] = m_Groups.try_emplace(name, voices);
  if (!added) throw std::invalid_argument(fmt::format("The sound group '{0}' exists already.", name));
  return group->second;
}

SoundGroup* SoundComponent::GetGroup(std::string_view name) {
  const auto found = m_Groups.find(name);
  return found == m_Groups.end() ? nullptr : &found->second;
}

int SoundComponent::PlaySound(const std::string& assetName, std::string_view groupName, int assetPriority,
                              const SoundParams& params) {
  SoundGroup* group = GetGroup(groupName);
  if (!group) throw std::invalid_argument(fmt::format("The sound group '{0}' does not exist.", groupName));
  // Ids start at 1 and are also given out after shutdown, when nothing is loaded for them.
  const int serialId = ++m_LastSerialId;
  if (IsShutDown()) return serialId;

  engine::Lifetime& loading = m_Loading[serialId];
  // The callback may keep the group's pointer, since std::map leaves its elements in place and no
  // method here removes a group.
  Framework::Get<ResourceComponent>().LoadAsset<engine::Sound>(
      loading, assetName, assetPriority,
      [this, serialId, group, params](std::shared_ptr<const engine::Sound> sound) {
        m_Loading.erase(serialId);
        group->Play(serialId, std::move(sound), params);
      },
      [this, serialId, assetName](const std::string& errorMessage) {
        m_Loading.erase(serialId);
        core::Log::Error("Play sound '{0}' failure: {1}", assetName, errorMessage);
      });
  return serialId;
}

bool SoundComponent::StopSound(int serialId, float fadeOutSeconds) {
  // An id that is still loading has no voice yet, so erasing its entry is enough.
  if (m_Loading.erase(serialId)) return true;
  for (auto& [name, group] : m_Groups) {
    if (group.Stop(serialId, fadeOutSeconds)) return true;
  }
  return false;
}

void SoundComponent::StopAllLoadedSounds(float fadeOutSeconds) {
  for (auto& [name, group] : m_Groups) group.StopAll(fadeOutSeconds);
}

// A sound that is still loading counts as not playing.
bool SoundComponent::IsPlayingSound(int serialId) const {
  for (const auto& [name, group] : m_Groups) {
    if (group.IsPlaying(serialId)) return true;
  }
  return false;
}

void SoundComponent::OnStep(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  for (auto& [name, group] : m_Groups) group.DropEnded();
}

void SoundComponent::OnShutdown() {
  // The loads go first, so that none can start a sound once the groups are silent.
  m_Loading.clear();
  StopAllLoadedSounds();
}

}  // namespace framework
