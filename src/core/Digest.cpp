#include "core/Digest.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace core {
namespace {

std::string DigestOf(std::string_view bytes, const EVP_MD* algorithm) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, algorithm, nullptr) != 1) {
    throw std::runtime_error("The digest algorithm is not available.");
  }
  return {digest, digest + size};
}

}  // namespace

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

std::string Md5(std::string_view bytes) {
  return DigestOf(bytes, EVP_md5());
}

std::string Md5Hex(std::string_view bytes) {
  return ToHex(Md5(bytes));
}

std::string Sha256Hex(std::string_view bytes) {
  return ToHex(DigestOf(bytes, EVP_sha256()));
}

std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous) {
  if (bytes.empty()) return previous;
  return static_cast<std::uint32_t>(
      crc32_z(previous, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

bool SecretsEqual(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace core
