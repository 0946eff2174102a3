/*
 * Plays sounds on a limited number of voices and applies the group's mute switch and volume to
 * them. Each started sound is appended to m_Playing, which is thus ordered by age. MakeRoom relies
 * on that order to choose which sound gives way. An entry can outlast its sound until DropEnded
 * runs, so the queries also ask the audio engine.
 */
#include "framework/sound/SoundGroup.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace framework {
namespace {

engine::Audio& GetAudio() {
  return engine::Engine::Current().GetAudio();
}

}  // namespace

void SoundGroup::SetMuted(bool muted) {
  m_Muted = muted;
  for (const Playing& playing : m_Playing) GetAudio().SetMuted(playing.voice, muted);
}

void SoundGroup::SetVolume(float volume) {
  // Only the group's volume is clamped. A group at 0.5 plays a sound with volumeInGroup 0.8 at
  // 0.4.
  m_Volume = std::clamp(volume, 0.f, 1.f);
  for (const Playing& playing : m_Playing) {
    GetAudio().SetVolume(playing.voice, m_Volume * playing.params.volumeInGroup);
  }
}

void SoundGroup::Play(int serialId, std::shared_ptr<const engine::Sound> sound, const SoundParams& params) {
  // A sound that finds no room is dropped without a report, and its serial id is then known to no
  // group.
  if (!MakeRoom(params.priority)) return;
  const engine::PlayOptions options{.volume = m_Volume * params.volumeInGroup,
                                    .loop = params.loop,
                                    .muted = m_Muted,
                                    .fadeIn = params.fadeInSeconds};
  const engine::VoiceId voice = GetAudio().Play(std::move(sound), options);
  // The flag records that there was an owner at the start. Later an empty handle alone could not
  // tell a destroyed owner from none at all.
  m_Playing.push_back(
      Playing{.serialId = serialId, .voice = voice, .params = params, .bound = bool(params.boundTo)});
}

// The place of the oldest sound of the lowest priority, unless that priority is above the new one.
bool SoundGroup::MakeRoom(int priority) {
  // Ended sounds give up their voices first, or a sound still playing might be stopped without
  // need.
  DropEnded();
  // Past this line the limit is at least 1, so a full group has at least one entry and the search
  // below finds one.
  if (m_VoiceLimit <= 0) return false;
  if (static_cast<int>(m_Playing.size()) < m_VoiceLimit) return true;
  // Of equal elements min_element returns the first, which is the oldest. With priorities 5, 2, 2
  // in a full group, a new sound of priority 2 replaces the first 2, and one of priority 1 is
  // refused.
  const auto weakest = std::min_element(m_Playing.begin(), m_Playing.end(), [](const auto& a, const auto& b) {
    return a.params.priority < b.params.priority;
  });
  if (weakest->params.priority > priority) return false;
  GetAudio().Stop(weakest->voice);
  m_Playing.erase(weakest);
  return true;
}

bool SoundGroup::Stop(int serialId, float fadeOutSeconds) {
  const auto found = std::find_if(m_Playing.begin(), m_Playing.end(),
                                  [&](const auto& playing) { return playing.serialId == serialId; });
  if (found == m_Playing.end()) return false;
  // This is asked before the stop, because the sound may have ended by itself since the last
  // DropEnded; the answer is then false.
  const bool wasPlaying = GetAudio().IsPlaying(found->voice);
  GetAudio().Stop(found->voice, fadeOutSeconds);
  m_Playing.erase(found);
  return wasPlaying;
}

void SoundGroup::StopAll(float fadeOutSeconds) {
  for (const Playing& playing : m_Playing) GetAudio().Stop(playing.voice, fadeOutSeconds);
  m_Playing.clear();
}

bool SoundGroup::IsPlaying(int serialId) const {
  return std::any_of(m_Playing.begin(), m_Playing.end(), [&](const auto& playing) {
    return playing.serialId == serialId && GetAudio().IsPlaying(playing.voice);
  });
}

// A bound sound is stopped once its owner is gone or inactive, even if it loops; any other stays
// until its voice ends.
void SoundGroup::DropEnded() {
  std::erase_if(m_Playing, [](const Playing& playing) {
    const engine::Component* owner = playing.params.boundTo.Get();
    if (playing.bound && (!owner || !owner->IsActiveAndEnabled())) {
      GetAudio().Stop(playing.voice);
      return true;
    }
    return !GetAudio().IsPlaying(playing.voice);
  });
}

}  // namespace framework
