// The last boot phase: hands over to the game layer.
#pragma once

#include "framework/procedure/Procedure.h"

namespace app::boot {

class ProcedureCodeInit final : public framework::Procedure {
 protected:
  void OnEnter(framework::StateMachine& owner) override;
};

}  // namespace app::boot
