/*
 * Increments one shared counter before returning it, so 0 stays free.
 */
#include "app/GFUtilityExtension.h"

namespace app {

int GFUtilityExtension::GenerateEntityId() {
  return ++s_EntityId;
}

}  // namespace app
