// The entity of a floating amount label (EntityExtension::ShowPopText); what it does is installed by the
// shortcut as its params' show callback.
#pragma once

#include "app/entity/EntityBase.h"

namespace app {

class BillboardEntity final : public EntityBase {};

}  // namespace app
