// Compression in the zlib format.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace core {

std::string Compress(std::string_view bytes);

/// Empty when the data is damaged, cut short, or would grow beyond `maxSize` bytes.
std::optional<std::string> Decompress(std::string_view bytes, std::size_t maxSize);

}  // namespace core
