// Finds the packs to download.
#pragma once

#include <cstdint>

#include "framework/procedure/Procedure.h"

namespace app::boot {

class ProcedureResourcesCheck final : public framework::Procedure {
 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  bool m_CheckResourcesComplete = false;
  bool m_NeedUpdateResources = false;
  int m_UpdateResourceCount = 0;
  std::int64_t m_UpdateResourceTotalCompressedLength = 0;
};

}  // namespace app::boot
