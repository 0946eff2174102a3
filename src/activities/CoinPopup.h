// How the activities credit the gold that the backend granted them: through the coin reward popup, which
// adds it to the player the moment it opens.
#pragma once

#include "core/Decimal.h"

namespace activities {

/// Opens the coin popup for the grant; should the popup not open, the gold is credited at once.
void ShowCoinPopup(int type, const core::Decimal& amount);

}  // namespace activities
