// The entity of a text that rises from a point of the world (EntityExtension::PopScreenText); what it does is
// installed by the shortcut as its params' show callback.
#pragma once

#include "app/entity/EntityBase.h"

namespace app {

class SampleEntity final : public EntityBase {};

}  // namespace app
