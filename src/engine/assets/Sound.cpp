/*
 * Finds out how long a sound plays without decoding any samples. The bytes are tried as WAV first
 * and as MPEG audio second, and each reader returns nullopt for what it does not recognise. For
 * MPEG audio the length comes from a summary frame if there is one, else from a walk over all
 * frame headers. The readers work with offsets into the bytes, and must keep them within the size,
 * because the remaining length is an unsigned subtraction.
 */
#include "engine/assets/Sound.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include <fmt/core.h>

#include "engine/assets/AssetSource.h"

namespace engine {
namespace {

// char may be signed, and 0xFF would then widen to 0xFFFFFFFF and spoil the bits joined to it.
std::uint32_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  // Starts at the last byte, the most significant one: 10 27 00 00 in hex gives 0x2710, which is
  // 10000.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | Byte(bytes, at + static_cast<std::size_t>(i));
  return value;
}
std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) << 24 | Byte(bytes, at + 1) << 16 | Byte(bytes, at + 2) << 8 | Byte(bytes, at + 3);
}

/// The length of the samples in a RIFF file, from its format and the size of its data.
std::optional<float> WaveSeconds(std::string_view bytes) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::uint32_t bytesPerSecond = 0;
  std::size_t at = 12;
  while (bytes.size() - at >= 8) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = LittleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // The byte rate stands 8 bytes into the format chunk. At 176400 bytes per second, 352800 bytes
    // of data last 2 seconds.
    if (id == "fmt " && size >= 16 && bytes.size() - body >= 16)
      bytesPerSecond = LittleEndian(bytes, body + 8, 4);
    if (id == "data") {
      // The format has to come before the data; without a rate there is nothing to divide by.
      if (bytesPerSecond == 0) return std::nullopt;
      // A writer that was cut off leaves a size larger than what follows.
      const std::size_t present = std::min<std::size_t>(size, bytes.size() - body);
      return static_cast<float>(static_cast<double>(present) / bytesPerSecond);
    }
    // Chunks are padded to an even length, so one of 5 bytes takes up 6.
    at = body + size + (size & 1);
    // Keeps the subtraction in the loop's condition from wrapping round when a chunk claims more
    // than the file holds.
    if (at > bytes.size()) break;
  }
  return std::nullopt;
}

// What one frame header tells: how far the next frame is, how long this one plays, and the two
// flags that decide where a summary would stand.
struct FrameHeader {
  std::size_t length = 0;
  int samples = 0;
  int sampleRate = 0;
  bool mpeg1 = false;
  bool mono = false;
};

std::optional<FrameHeader> ReadFrameHeader(std::string_view bytes, std::size_t at) {
  if (bytes.size() - at < 4) return std::nullopt;
  const std::uint32_t header = BigEndian(bytes, at);
  // A frame starts with eleven set bits.
  if ((header >> 21 & 0x7FF) != 0x7FF) return std::nullopt;
  const std::uint32_t version = header >> 19 & 3;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
  const std::uint32_t layer = header >> 17 & 3;    // 3: I, 2: II, 1: III
  const std::uint32_t bitrateIndex = header >> 12 & 15;
  const std::uint32_t rateIndex = header >> 10 & 3;
  // Reserved values and the free bitrate are refused. This also guards the tables below: bitrate
  // index 15 and rate index 3 lie past their ends.
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
    return std::nullopt;

  static constexpr std::array<std::array<int, 15>, 5> kKilobits{{
      {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1, layer I
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG 1, layer II
      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG 1, layer III
      {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2, layer I
      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG 2, layers II and III
  }};
  static constexpr std::array<int, 3> kRates{44100, 48000, 32000};

  FrameHeader frame;
  frame.mpeg1 = version == 3;
  frame.mono = (header >> 6 & 3) == 3;
  // MPEG 2 halves the rate and MPEG 2.5 quarters it: 44100 becomes 22050 or 11025.
  frame.sampleRate = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
  const int table = frame.mpeg1 ? static_cast<int>(3 - layer) : (layer == 3 ? 3 : 4);
  const int bitrate = kKilobits[static_cast<std::size_t>(table)][bitrateIndex] * 1000;
  const int padding = static_cast<int>(header >> 9 & 1);
  if (layer == 3) {
    frame.samples = 384;
    const int length = (12 * bitrate / frame.sampleRate + padding) * 4;
    frame.length = static_cast<std::size_t>(length);
  } else {
    frame.samples = layer == 1 && !frame.mpeg1 ? 576 : 1152;
    // For MPEG 1 layer III at 128 kbit/s and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or
    // 418 with padding.
    const int length = frame.samples / 8 * bitrate / frame.sampleRate + padding;
    frame.length = static_cast<std::size_t>(length);
  }
  return frame;
}

/// The frame count of an encoder's summary frame, which stands first in the stream, when it has one.
std::optional<std::uint32_t> SummaryFrames(std::string_view bytes, std::size_t at, const FrameHeader& frame) {
  // The summary follows the header and the side information, whose size depends on version and
  // channels: 36 bytes into an MPEG 1 stereo frame.
  const std::size_t sideInfo = frame.mpeg1 ? (frame.mono ? 17 : 32) : (frame.mono ? 9 : 17);
  const std::size_t tag = at + 4 + sideInfo;
  if (tag + 12 > at + frame.length || tag + 12 > bytes.size()) return std::nullopt;
  const std::string_view name = bytes.substr(tag, 4);
  if (name != "Xing" && name != "Info") return std::nullopt;
  // The lowest flag says whether a frame count is present at all.
  if ((BigEndian(bytes, tag + 4) & 1) == 0) return std::nullopt;
  return BigEndian(bytes, tag + 8);
}

/// The length of an MPEG audio stream, from its frame headers alone.
std::optional<float> Mp3Seconds(std::string_view bytes) {
  std::size_t at = 0;
  if (bytes.size() >= 10 && bytes.starts_with("ID3")) {
    // Each size byte carries seven bits, so 0, 0, 2, 1 means 257. The tag's own 10-byte header is
    // not part of that size, nor is the optional footer.
    const std::uint32_t size = (Byte(bytes, 6) & 0x7F) << 21 | (Byte(bytes, 7) & 0x7F) << 14 |
                               (Byte(bytes, 8) & 0x7F) << 7 | (Byte(bytes, 9) & 0x7F);
    at = 10 + size + ((Byte(bytes, 5) & 0x10) ? 10 : 0);
    if (at >= bytes.size()) return std::nullopt;
  }
  const std::optional<FrameHeader> first = ReadFrameHeader(bytes, at);
  if (!first) return std::nullopt;
  if (const auto frames = SummaryFrames(bytes, at, *first)) {
    // 1000 frames of 1152 samples at 44100 Hz give about 26.1 seconds.
    return static_cast<float>(static_cast<double>(*frames) * first->samples / first->sampleRate);
  }
  double seconds = 0;
  // Adds up each frame's own duration, so a changing bitrate does no harm. The walk ends at the
  // first bytes that are no frame header, such as a tag at the end.
  while (const auto frame = ReadFrameHeader(bytes, at)) {
    if (frame->length < 4) break;
    seconds += static_cast<double>(frame->samples) / frame->sampleRate;
    at += frame->length;
    // ReadFrameHeader() subtracts the offset from the size, so it must not be called with one past
    // the end.
    if (at >= bytes.size()) break;
  }
  return static_cast<float>(seconds);
}

}  // namespace

Sound::Sound(std::string path, std::string bytes) : m_Path(std::move(path)), m_Bytes(std::move(bytes)) {
  std::optional<float> seconds = WaveSeconds(m_Bytes);
  // A RIFF file without a usable length fails here too, since it starts with neither a tag nor a
  // frame header.
  if (!seconds) seconds = Mp3Seconds(m_Bytes);
  if (!seconds) throw AssetError(fmt::format("{0}: byte 0: this is not an MP3 or WAV file", m_Path));
  m_Seconds = *seconds;
}

}  // namespace engine
