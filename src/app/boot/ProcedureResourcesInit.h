// Package mode: the shipped files are the resources.
#pragma once

#include "framework/procedure/Procedure.h"

namespace app::boot {

class ProcedureResourcesInit final : public framework::Procedure {
 protected:
  void OnEnter(framework::StateMachine& owner) override;
  void OnUpdate(framework::StateMachine& owner, float elapseSeconds, float realElapseSeconds) override;

 private:
  bool m_InitResourcesComplete = false;
};

}  // namespace app::boot
