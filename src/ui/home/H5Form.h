// An empty form for a mini-game page of its own; it has no row in the form table, and the mini-games open
// in the web view instead.
#pragma once

#include "ui/UGuiForm.h"

namespace ui {

class H5Form final : public UGuiForm {};

}  // namespace ui
