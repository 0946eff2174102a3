// The first phase: language, sound, the boot texts and the loading view; then a short simulated fill.
#pragma once

#include "framework/localization/Language.h"
#include "framework/procedure/Procedure.h"

namespace app::boot {

class ProcedureLaunch final : public framework::Procedure {
 public:
  /// Where the simulated fill of the launch stops.
  static constexpr float kLaunchProgress = 0.9f;

  /// "en-us" for English; "zh-cn", the other variant of the packs, for every other language.
  static const char* VariantOf(framework::Language language);

 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  framework::StateMachine* m_Owner = nullptr;
  bool m_FillStarted = false;
};

}  // namespace app::boot
