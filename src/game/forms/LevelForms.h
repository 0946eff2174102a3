// What the level's pause and result forms share: their fields, and the way home with the reward that the
// player takes along.
#pragma once

#include <cstddef>

#include "data/RewardItem.h"
#include "ui/UIFormId.h"

namespace engine {
class ComponentRegistry;
}

namespace framework {
class UIComponent;
}

namespace engine {
class SceneObject;
}

namespace ui {
class UGuiForm;
}

namespace game {

class GameForm;

/// The music of the home screen.
inline constexpr int kHomeMusic = 2;
/// A form's click.
inline constexpr int kClickSound = 1;
/// Lets layouts name the pause and result forms and the guide overlay.
void RegisterLevelForms(engine::ComponentRegistry& registry);

/// The object of a field that names a plain object; an error when the layout has none there.
engine::SceneObject& FieldObject(const ui::UGuiForm& form, std::size_t index);

framework::UIComponent& Forms();
/// The open level screen, or null.
GameForm* FindGameForm();
/// Closes the level screen when it is open.
void CloseGameForm();
void PlayHomeMusic();
/// Refreshes the home screen, opening it when it was never opened, as on the first run; a reward goes to
/// its coin popup, which credits it, or straight to the player when no home screen can be shown.
void ShowHomeScreen(const data::RewardItem* reward);

}  // namespace game
