// Sounds that share a mute switch, a volume and a number of voices.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {
class Component;
class Sound;
}  // namespace engine

namespace framework {

struct SoundParams {
  int priority = 0;  ///< The higher one keeps its voice.
  bool loop = false;
  float volumeInGroup = 1;
  float fadeInSeconds = 0;
  float spatialBlend = 0;  ///< Not heard: the scene is flat.
  /// The sound ends when this is hidden or destroyed.
  engine::Handle<engine::Component> boundTo;
};

class SoundGroup {
 public:
  explicit SoundGroup(int voices) : m_VoiceLimit(voices) {}

  bool IsMuted() const { return m_Muted; }
  void SetMuted(bool muted);
  float Volume() const { return m_Volume; }
  void SetVolume(float volume);

 private:
  friend class SoundComponent;

  struct Playing {
    int serialId = 0;
    int voice = 0;
    SoundParams params;
    bool bound = false;
  };

  void Play(int serialId, std::shared_ptr<const engine::Sound> sound, const SoundParams& params);
  bool MakeRoom(int priority);
  bool Stop(int serialId, float fadeOutSeconds);
  void StopAll(float fadeOutSeconds);
  bool IsPlaying(int serialId) const;
  void DropEnded();

  int m_VoiceLimit;
  bool m_Muted = false;
  float m_Volume = 1;
  std::vector<Playing> m_Playing;  ///< Oldest first.
};

}  // namespace framework
