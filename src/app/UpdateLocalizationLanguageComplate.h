// An empty behaviour that a scene may carry: it does nothing when it starts or on any frame.
#pragma once

#include "engine/scene/Component.h"

namespace app {

class UpdateLocalizationLanguageComplate final : public engine::Component {};

}  // namespace app
