#include "app/boot/ProcedureCodeInit.h"

#include "app/GameHotfixEntry.h"

namespace app::boot {

void ProcedureCodeInit::OnEnter(framework::StateMachine& /*owner*/) {
  GameHotfixEntry::Start();
}

}  // namespace app::boot
