/*
 * Replaces the boot layer's procedures with the game's own and starts the first of them,
 * ProcedurePreload.
 */
#include "app/GameHotfixEntry.h"

#include "app/UGF.h"
#include "app/boot/BuiltinDataComponent.h"
#include "app/procedure/ProcedureChangeScene.h"
#include "app/procedure/ProcedureLogin.h"
#include "app/procedure/ProcedureLoginAfterPreLoad.h"
#include "app/procedure/ProcedureMain.h"
#include "app/procedure/ProcedurePreload.h"
#include "app/procedure/ProcedurePrivacyPolicy.h"
#include "app/procedure/ProcedureScoket.h"
#include "app/procedure/ProcedureSelectLanguage.h"
#include "core/Log.h"
#include "framework/procedure/ProcedureComponent.h"

namespace app {

void GameHotfixEntry::Start() {
  UGF::BuiltinData().DestroyDialog();
  // The boot machine is taken down before Initialize builds the new one from the procedures listed
  // below; Start comes last because it enters one of those.
  UGF::Procedure().DestroyMachine();
  core::Log::Info("The boot layer hands over to the game layer.");
  UGF::Procedure()
      .Initialize<ProcedurePreload, ProcedureLogin, ProcedureLoginAfterPreLoad, ProcedureChangeScene,
                  ProcedureMain, ProcedureScoket, ProcedureSelectLanguage, ProcedurePrivacyPolicy>();
  UGF::Procedure().Start<ProcedurePreload>();
}

}  // namespace app

// C linkage keeps the symbol's name plain, so a loader can find it by that name.
extern "C" void GameHotfixEntry_Start() {
  app::GameHotfixEntry::Start();
}
