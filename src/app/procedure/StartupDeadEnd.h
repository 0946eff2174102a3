// Where start-up cannot go on by itself: the retry form, whose button restarts the app softly.
#pragma once

#include <string_view>

namespace app {

/// Logs why, once, and shows the retry form. The loading view keeps its text, so a refusal's message stays
/// readable above the form.
void ShowStartupDeadEnd(std::string_view why);

}  // namespace app
