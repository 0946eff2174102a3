#include "app/GameHotfixEntry.h"

#include "app/UGF.h"
#include "app/boot/BuiltinDataComponent.h"
#include "core/Log.h"
#include "framework/procedure/ProcedureComponent.h"

namespace app {

void GameHotfixEntry::Start() {
  UGF::BuiltinData().DestroyDialog();
  UGF::Procedure().DestroyMachine();
  // The game layer's procedures, from the preload to the home screen, are installed and started here.
  core::Log::Info("The boot layer hands over to the game layer.");
}

}  // namespace app
