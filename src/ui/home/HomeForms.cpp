/*
 * Adds the form types and the coin component to the registry in one call, which must come before
 * layouts using them load.
 */
#include "ui/home/HomeForms.h"

#include "engine/layout/ComponentRegistry.h"
#include "ui/home/CoinRewardPopupForm.h"
#include "ui/home/EvaluateForm.h"
#include "ui/home/H5Form.h"
#include "ui/home/MainForm.h"

namespace ui {

void RegisterHomeForms(engine::ComponentRegistry& registry) {
  registry.Add<MainForm, CoinRewardPopupForm, FlyGoldItem, EvaluateForm, EvaluateSuccessForm, H5Form>();
}

}  // namespace ui
