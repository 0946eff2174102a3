/*
 * Gives the level's pause and result forms their shared helpers: checked access to layout fields,
 * lookups of open screens and the return home. The screen helpers reach the UI component through
 * Forms. ShowHomeScreen passes a reward to the home form when there is one and falls back to the
 * coin popup otherwise.
 */
#include "game/forms/LevelForms.h"

#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "data/DataUserInfoManager.h"
#include "data/SoundExtension.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"
#include "game/GameForm.h"
#include "game/forms/GameFailForm.h"
#include "game/forms/GameSettingForm.h"
#include "game/forms/GameSuccessForm.h"
#include "game/forms/GameTimeOverForm.h"
#include "game/guide/CircleGuide.h"
#include "game/guide/GuideEvent.h"
#include "game/guide/GuideForm.h"
#include "game/guide/GuideInfoCollect.h"
#include "game/guide/RectGuide.h"
#include "game/guide/RectMaskControl.h"
#include "ui/UGuiForm.h"
#include "ui/UIExtension.h"
#include "ui/home/CoinRewardPopupForm.h"
#include "ui/home/MainForm.h"

namespace game {

void RegisterLevelForms(engine::ComponentRegistry& registry) {
  registry.Add<GuideForm, GameSettingForm, GameTimeOverForm, GameFailForm, GameSuccessForm>();
  registry.Add<GuideEvent, GuideInfoCollect, CircleGuide, RectGuide, RectMaskControl>();
}

engine::SceneObject& FieldObject(const ui::UGuiForm& form, std::size_t index) {
  const auto& fields = form.GetFieldsProperties();
  // An index past the end, a field without targets and a target that yields null all end in the
  // same error, so callers get a usable reference or an exception.
  engine::SceneObject* object =
      index < fields.size() && !fields[index].Targets.empty() ? fields[index].Targets[0].Get() : nullptr;
  if (!object)
    throw std::runtime_error(
        fmt::format("The layout of {0} has no object for field {1}", form.AssetName(), index));
  return *object;
}

framework::UIComponent& Forms() {
  return framework::Framework::Get<framework::UIComponent>();
}

GameForm* FindGameForm() {
  // The cast also gives null when the form found is of another type.
  return dynamic_cast<GameForm*>(ui::UIExtension::GetUIForm(Forms(), ui::UIFormId::GameForm));
}

void CloseGameForm() {
  if (ui::UGuiForm* form = ui::UIExtension::GetUIForm(Forms(), ui::UIFormId::GameForm)) {
    ui::UIExtension::CloseUIForm(Forms(), *form);
  }
}

void PlayHomeMusic() {
  // Without a sound component the call does nothing, whereas Forms needs its component to exist.
  if (auto* sound = framework::Framework::Find<framework::SoundComponent>()) {
    data::SoundExtension::PlayMusic(*sound, kHomeMusic);
  }
}

void ShowHomeScreen(const data::RewardItem* reward) {
  auto* home = dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(Forms(), ui::UIFormId::MainForm));
  if (!home) {
    ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::MainForm);
    // Looked up again because opening does not return the form here; it may still be null, which
    // the branches below allow for.
    home = dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(Forms(), ui::UIFormId::MainForm));
  }
  // A null reward becomes an empty optional, so the home screen refreshes without one.
  const std::optional<data::RewardItem> taken = reward ? std::optional(*reward) : std::nullopt;
  if (home) {
    home->RefreshMainUI(taken, false);
  } else if (taken) {
    // Reached only without a home form: a reward with num 50 shows the popup for 50, and no reward
    // shows nothing.
    ui::CoinRewardPopupForm::Show(ui::CoinRewardParam::kLevelRewardType, taken->num);
  }
}

}  // namespace game
