// Unguessable bytes for tokens and keys. Chance in play comes from core::Random, which can be seeded.
#pragma once

#include <cstddef>
#include <string>

namespace core {

std::string SecureRandomBytes(std::size_t count);

}  // namespace core
