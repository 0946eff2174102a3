// Plays sound assets in groups. A group has a mute switch, a volume and a number of voices; when all of
// them are busy a new sound takes the place of the oldest one of the lowest priority, unless that is higher.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"
#include "framework/sound/SoundGroup.h"

namespace framework {

class SoundComponent final : public FrameworkComponent {
 public:
  SoundComponent() : FrameworkComponent(StepOrder::Sounds) {}

  SoundGroup& AddGroup(const std::string& name, int voices);
  /// Null when there is none.
  SoundGroup* GetGroup(std::string_view name);

  /// Answers the sound's serial id. It starts once its asset has loaded; a failure is logged.
  int PlaySound(const std::string& assetName, std::string_view groupName, int assetPriority,
                const SoundParams& params = {});
  /// Also calls off a sound that is still loading. False when the sound is over already.
  bool StopSound(int serialId, float fadeOutSeconds = 0);
  void StopAllLoadedSounds(float fadeOutSeconds = 0);
  void StopAllLoadingSounds() { m_Loading.clear(); }

  bool IsLoadingSound(int serialId) const { return m_Loading.contains(serialId); }
  bool IsPlayingSound(int serialId) const;

 private:
  void Load(engine::Properties& properties) override;
  void OnStep(float elapseSeconds, float realElapseSeconds) override;
  void OnShutdown() override;

  std::map<std::string, SoundGroup, std::less<>> m_Groups;
  std::map<int, engine::Lifetime> m_Loading;
  int m_LastSerialId = 0;
};

}  // namespace framework
