// Digests and checksums of bytes, which are held in strings throughout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core {

/// Two lowercase hexadecimal digits a byte.
std::string ToHex(std::string_view bytes);

/// The 16 bytes of the digest.
std::string Md5(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view bytes);

/// `previous` continues the checksum of earlier bytes.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t previous = 0);

/// Compares secrets in a time that does not tell where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace core
