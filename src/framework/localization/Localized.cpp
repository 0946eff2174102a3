/*
 * Looks keys up in the current dictionary and falls back to the key, so a label localized too
 * early still shows its key.
 */
#include "framework/localization/Localized.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/localization/LocalizationComponent.h"

namespace framework {

std::string Localized(std::string_view key) {
  const auto* localization = Framework::Find<LocalizationComponent>();
  // The HasString test keeps GetString's "<NoKey>" marker off the screen.
  return localization && localization->HasString(key) ? localization->GetString(key) : std::string(key);
}

void LocalizeTexts(engine::SceneObject& root) {
  for (engine::Text* text : root.AllInChildren<engine::Text>())
    text->SetLiteralText(Localized(text->GetText()));
}

}  // namespace framework
