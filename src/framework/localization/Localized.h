// Texts of the current language for code that may run before any dictionary is read, such as the desktop's
// stand-ins for the phone's pages.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace framework {

/// The current language's string for `key`, or the key itself while no dictionary holds it.
std::string Localized(std::string_view key);

/// Shows, in every Text under `root`, the string for the key that it holds, as Localized finds it. The
/// strings are shown literally, never read as rich text.
void LocalizeTexts(engine::SceneObject& root);

}  // namespace framework
