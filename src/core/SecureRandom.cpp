/*
 * Fills a string with bytes from OpenSSL's generator, and throws on failure rather than return the
 * zeros it started with.
 */
#include "core/SecureRandom.h"

#include <stdexcept>

#include <openssl/rand.h>

namespace core {

std::string SecureRandomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  if (RAND_bytes_ex(nullptr, reinterpret_cast<unsigned char*>(bytes.data()), count, 0) != 1) {
    throw std::runtime_error("The system gives no random bytes.");
  }
  return bytes;
}

}  // namespace core
