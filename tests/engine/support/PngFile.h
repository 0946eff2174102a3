// Writes small PNG files for tests, uncompressed, so that a test can say exactly which pixels a sprite has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::tests {

/// Straight alpha, 0xAARRGGBB, top row first.
struct PngPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

inline std::uint32_t PngCrc(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= static_cast<unsigned char>(byte);
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

inline void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift & 0xFF));
}

inline void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::string body = std::string(type) + std::string(data);
  out += body;
  PutBigEndian(out, PngCrc(body));
}

/// `border` is the text of the nine-slice chunk; empty for none.
inline std::string MakePng(const PngPixels& picture, std::string_view border = {}) {
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(picture.width));
  PutBigEndian(header, static_cast<std::uint32_t>(picture.height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA

  std::string raw;
  for (int y = 0; y < picture.height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t pixel = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
      for (const int shift : {16, 8, 0, 24}) raw.push_back(static_cast<char>(pixel >> shift & 0xFF));
    }
  }
  // A zlib stream of stored blocks.
  std::string zlib("\x78\x01", 2);
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char byte : raw) {
    a = (a + static_cast<unsigned char>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t length = std::min<std::size_t>(65535, raw.size() - at);
    const bool last = at + length >= raw.size();
    zlib.push_back(last ? 1 : 0);
    zlib.push_back(static_cast<char>(length & 0xFF));
    zlib.push_back(static_cast<char>(length >> 8));
    zlib.push_back(static_cast<char>(~length & 0xFF));
    zlib.push_back(static_cast<char>(~length >> 8 & 0xFF));
    zlib += raw.substr(at, length);
    if (last) break;
  }
  PutBigEndian(zlib, b << 16 | a);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  PutChunk(png, "IHDR", header);
  if (!border.empty()) PutChunk(png, "tEXt", std::string("border") + '\0' + std::string(border));
  PutChunk(png, "IDAT", zlib);
  PutChunk(png, "IEND", "");
  return png;
}

/// A picture of one colour with a frame of another, `frame` pixels wide.
inline PngPixels FramedPixels(int width, int height, int frame, std::uint32_t inside, std::uint32_t edge) {
  PngPixels picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool onFrame = x < frame || y < frame || x >= width - frame || y >= height - frame;
      picture.pixels.push_back(onFrame ? edge : inside);
    }
  }
  return picture;
}

}  // namespace engine::tests
