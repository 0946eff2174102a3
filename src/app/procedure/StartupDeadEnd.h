// Where start-up cannot go on by itself: the retry form, whose button restarts the app softly.
#pragma once

#include <string_view>

namespace app {

/// Logs why, once, and shows the retry form. A refusal's message goes on the loading view, where it stays
/// readable above the form; without one the view keeps its text.
void ShowStartupDeadEnd(std::string_view why, std::string_view message = {});

}  // namespace app
