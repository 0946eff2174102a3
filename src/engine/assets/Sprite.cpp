/*
 * Checks a PNG's chunks when a sprite is built, takes the size and an optional border from them,
 * and decodes the pixels later on demand. DecodeAhead decodes on its caller's thread and leaves
 * the result in a state guarded by a mutex; Pixels takes it from there, or decodes by itself when
 * there is none. The decoding runs outside the lock and only reads the file's bytes, which do not
 * change after construction. ForgetDecodedAhead empties that state and marks a decoding under way,
 * so that its result is dropped.
 */
#include "engine/assets/Sprite.h"

#include <array>
#include <charconv>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/assets/AssetSource.h"
#include "engine/render/Bitmap.h"

namespace engine {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
/// Length, type and checksum around a chunk's data.
constexpr std::size_t kChunkFrame = 12;
/// Larger pictures are refused before anything is decoded: nothing here needs them.
constexpr std::uint32_t kLargestSide = 8192;

// The caller makes sure that four bytes follow `at`. The cast to unsigned char keeps bytes from
// 0x80 up from being sign-extended: 00 00 01 00 gives 256.
std::uint32_t ReadBigEndian(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
  };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// The CRC-32 that PNG uses, a byte at a time through a table built on the first call. The text
// 123456789 gives 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Takes exactly four numbers with a comma between them and nothing before, after or around them:
// "4,4,8,8" is read, while "4, 4,8,8" and "4,4,8" are refused, as is a negative width.
std::optional<Border> ParseBorder(std::string_view text) {
  float values[4];
  const char* at = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, values[i]);
    if (error != std::errc() || values[i] < 0) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return Border{values[0], values[1], values[2], values[3]};
}

}  // namespace

// What threads share, read and written under `mutex` only. It sits behind a pointer, so the const
// methods can change it.
struct Sprite::Decoded {
  std::mutex mutex;
  std::condition_variable finished;
  std::optional<Bitmap> pixels;
  bool decoding = false;
  bool forgotten = false;  ///< The decoding under way is not wanted any more.
};

// Every chunk is framed and checked here, so that a file cut short or damaged is refused at load, with its
// place, and not in the middle of a frame.
Sprite::Sprite(std::string path, std::string png)
    : m_Path(std::move(path)), m_Png(std::move(png)), m_Decoded(std::make_unique<Decoded>()) {
  // Views the member, since the parameter has been moved from.
  const std::string_view bytes = m_Png;
  const auto fail = [&](std::size_t at, std::string_view problem) {
    throw AssetError(fmt::format("{0}: byte {1}: {2}", m_Path, at, problem));
  };
  if (!bytes.starts_with(kSignature)) fail(0, "this is not a PNG file");

  bool sawHeader = false;
  bool sawEnd = false;
  std::size_t at = kSignature.size();
  while (!sawEnd) {
    if (bytes.size() - at < kChunkFrame) fail(at, "the file is cut short");
    const std::uint32_t length = ReadBigEndian(bytes, at);
    // Subtracts from the size instead of adding to the length, so a huge length cannot wrap
    // around. The check before it keeps the subtraction from going below zero.
    if (length > bytes.size() - at - kChunkFrame) fail(at, "the file is cut short");
    const std::string_view type = bytes.substr(at + 4, 4);
    const std::string_view data = bytes.substr(at + 8, length);
    // The checksum covers the type and the data, but not the length field: hence 4 bytes more than
    // the data, starting at the type.
    if (Crc32(bytes.substr(at + 4, length + 4)) != ReadBigEndian(bytes, at + 8 + length)) {
      fail(at, fmt::format("chunk {0} is damaged", type));
    }
    // With the header first, m_Size is known by the time a border is measured against it.
    if (!sawHeader && type != "IHDR") fail(at, "the header chunk is missing");
    if (type == "IHDR") {
      if (length < 8) fail(at, "the header chunk is too short");
      const std::uint32_t width = ReadBigEndian(data, 0);
      const std::uint32_t height = ReadBigEndian(data, 4);
      if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) {
        fail(at, fmt::format("a picture of {0} x {1} pixels is not allowed", width, height));
      }
      m_Size = {static_cast<float>(width), static_cast<float>(height)};
      sawHeader = true;
    } else if (type == "tEXt") {
      const std::size_t separator = data.find('\0');
      if (separator != std::string_view::npos && data.substr(0, separator) == "border") {
        const std::string_view text = data.substr(separator + 1);
        const std::optional<Border> border = ParseBorder(text);
        // Edges may meet but not cross: in a picture 16 wide, left 8 and right 8 pass, left 9 and
        // right 8 make 17 and are refused.
        if (!border || border->left + border->right > m_Size.x || border->top + border->bottom > m_Size.y) {
          fail(at, fmt::format("the border '{0}' is not left,top,right,bottom within the picture", text));
        }
        m_Border = *border;
      }
    } else if (type == "IEND") {
      sawEnd = true;
    }
    at += kChunkFrame + length;
  }
}

// Defined here, where Decoded is a complete type that unique_ptr can delete.
Sprite::~Sprite() = default;

std::string Sprite::Name() const {
  return std::filesystem::path(m_Path).stem().string();
}

Bitmap Sprite::Pixels() const {
  {
    std::unique_lock lock(m_Decoded->mutex);
    // The decoding under way is as far along as any this thread could start.
    m_Decoded->finished.wait(lock, [this] { return !m_Decoded->decoding; });
    // Moves the pixels out, so they serve one call; the next one decodes again unless DecodeAhead
    // ran in between.
    if (m_Decoded->pixels) return *std::exchange(m_Decoded->pixels, std::nullopt);
  }
  // Also reached when the decoding waited for has failed or was forgotten; a broken picture then
  // throws here, to this caller.
  return Decode();
}

Bitmap Sprite::Decode() const {
  // The stream reads m_Png in place, without a copy. The PNG loader leaves it open, so it is
  // closed here whether or not the loading worked.
  SDL_RWops* stream = SDL_RWFromConstMem(m_Png.data(), static_cast<int>(m_Png.size()));
  SDL_Surface* decoded = stream ? IMG_LoadPNG_RW(stream) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!decoded)
    throw AssetError(fmt::format("{0}: the pixels cannot be decoded: {1}", m_Path, SDL_GetError()));
  // A picture with alpha, which most are, is read straight into the bitmap and premultiplied on the way.
  if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) {
    Bitmap pixels = Bitmap::FromStraightRgba(
        decoded->w, decoded->h, static_cast<const std::uint8_t*>(decoded->pixels), decoded->pitch);
    SDL_FreeSurface(decoded);
    return pixels;
  }
  // Any other through the display library's conversion, by way of a surface of its own for a picture of few
  // colours.
  SDL_Surface* colours = SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)
                             ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0)
                             : nullptr;
  const SDL_Surface* source = colours ? colours : decoded;
  Bitmap pixels(source->w, source->h);
  // A picture with a palette whose first conversion failed stops here, because SDL_ConvertPixels
  // cannot take a palette format. The rows are written without gaps, one right after the other
  // from Row(0).
  const bool converted = (colours || !SDL_ISPIXELFORMAT_INDEXED(decoded->format->format)) &&
                         SDL_ConvertPixels(source->w, source->h, source->format->format, source->pixels,
                                           source->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.Row(0),
                                           source->w * static_cast<int>(sizeof(Pixel))) == 0;
  if (colours) SDL_FreeSurface(colours);
  SDL_FreeSurface(decoded);
  if (!converted)
    throw AssetError(fmt::format("{0}: the pixels cannot be decoded: {1}", m_Path, SDL_GetError()));
  // The conversion leaves colours straight, so they are multiplied by alpha here to match the
  // other path.
  pixels.Premultiply();
  return pixels;
}

void Sprite::DecodeAhead() const {
  {
    const std::scoped_lock lock(m_Decoded->mutex);
    if (m_Decoded->decoding) m_Decoded->forgotten = false;  // wanted again
    // Returns at once, without waiting, when another thread is already decoding.
    if (m_Decoded->pixels || m_Decoded->decoding) return;
    m_Decoded->decoding = true;
  }
  std::optional<Bitmap> pixels;
  std::exception_ptr failure;
  try {
    pixels = Decode();
  } catch (...) {
    // Held back until `decoding` is cleared; otherwise threads waiting in Pixels() would never
    // wake.
    failure = std::current_exception();
  }
  {
    const std::scoped_lock lock(m_Decoded->mutex);
    // Resets the mark in the same step, so it drops this result only and not that of a later
    // decoding.
    if (!std::exchange(m_Decoded->forgotten, false)) m_Decoded->pixels = std::move(pixels);
    m_Decoded->decoding = false;
  }
  m_Decoded->finished.notify_all();
  if (failure) std::rethrow_exception(failure);
}

bool Sprite::IsDecodedAhead() const {
  const std::scoped_lock lock(m_Decoded->mutex);
  return m_Decoded->pixels.has_value();
}

void Sprite::ForgetDecodedAhead() const {
  const std::scoped_lock lock(m_Decoded->mutex);
  m_Decoded->pixels.reset();
  // A decoding cannot be interrupted, so it runs to its end and DecodeAhead drops the result,
  // unless another DecodeAhead call takes the mark back first.
  if (m_Decoded->decoding) m_Decoded->forgotten = true;
}

}  // namespace engine
