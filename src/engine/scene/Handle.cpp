/*
 * Turns the following of an empty handle into a std::logic_error naming its type.
 */
#include "engine/scene/Handle.h"

#include <stdexcept>

#include "core/TypeName.h"

namespace engine::detail {

void ThrowEmptyHandle(const std::type_info& handleType) {
  throw std::logic_error("An empty " + core::TypeName(handleType) + " was followed.");
}

}  // namespace engine::detail
