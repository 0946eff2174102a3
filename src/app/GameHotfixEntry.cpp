#include "app/GameHotfixEntry.h"

#include <string>

#include "app/UGF.h"
#include "app/boot/BuiltinDataComponent.h"
#include "app/boot/UIInitForm.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/layout/Templates.h"
#include "framework/procedure/ProcedureComponent.h"

namespace app {

void GameHotfixEntry::Start() {
  UGF::BuiltinData().DestroyDialog();
  UGF::Procedure().DestroyMachine();
  core::Log::Info("The boot layer hands over to the game layer.");

  // The game layer's procedures, from the preload to the home screen, are not built yet; the kit's demo
  // stands in for them, beside the launcher scene, which a soft restart takes away with it.
  if (boot::UIInitForm* view = boot::UIInitForm::Instance()) view->OpenLoadingForm(false);
  engine::Engine::Current().GetTemplates().Load(std::string(kStandInScene))->Instantiate();
}

}  // namespace app
