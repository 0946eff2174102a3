/*
 * Throws the error behind Get, naming the held and the wanted type.
 */
#include "framework/UserData.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/TypeName.h"

namespace framework {

void UserData::ThrowMismatch(const std::type_info& wanted) const {
  // Asked first because m_Type is null in an empty UserData; a tracked object that is gone also
  // reads as nothing.
  const std::string held = !*this ? "nothing" : core::TypeName(*m_Type);
  throw std::logic_error(fmt::format("The user data holds {0}, not {1}.", held, core::TypeName(wanted)));
}

}  // namespace framework
