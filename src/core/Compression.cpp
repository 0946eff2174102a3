/*
 * Wraps zlib for whole strings. Compress works in one call, as the worst-case size can be computed
 * beforehand; Decompress can't know its output size, so it inflates in chunks and stops once the
 * limit is passed.
 */
#include "core/Compression.h"

#include <memory>
#include <new>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace core {
namespace {

constexpr std::size_t kChunkSize = 16384;

}  // namespace

std::string Compress(std::string_view bytes) {
  // Holds the room available at first; compress overwrites it with the length used, to which the
  // string is then cut.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  const auto* source = reinterpret_cast<const Bytef*>(bytes.data());
  if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, source, bytes.size()) != Z_OK) {
    throw std::bad_alloc();
  }
  packed.resize(size);
  return packed;
}

std::optional<std::string> Decompress(std::string_view bytes, std::size_t maxSize) {
  z_stream stream{};
  // zlib counts the input in a uInt, so a longer input is refused instead of being cut.
  if (!std::in_range<uInt>(bytes.size()) || inflateInit(&stream) != Z_OK) return std::nullopt;
  // Made only after inflateInit succeeded; it frees zlib's state on every return below.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);
  stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
  stream.avail_in = static_cast<uInt>(bytes.size());

  std::string result;
  char chunk[kChunkSize];
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk);
    stream.avail_out = kChunkSize;
    status = inflate(&stream, Z_NO_FLUSH);
    result.append(chunk, kChunkSize - stream.avail_out);
    // Input that is cut short ends here too: with nothing left to read, inflate reports
    // Z_BUF_ERROR instead of looping. The size is checked after each chunk, so the result passes
    // the limit by one chunk at most.
    if ((status != Z_OK && status != Z_STREAM_END) || result.size() > maxSize) return std::nullopt;
  }
  return result;
}

}  // namespace core
