// A sound file for tests: silence of 16-bit mono samples at 8 kHz, which the decoder reads whatever the
// file's name ends in.
#pragma once

#include <cstdint>
#include <string>

namespace tests {

inline std::string Wave(double seconds) {
  std::string bytes = "RIFF----WAVEfmt ";
  const auto put = [&](std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  };
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(8000, 4);
  put(16000, 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  const auto size = static_cast<std::uint32_t>(16000 * seconds) & ~1u;
  put(size, 4);
  bytes.append(size, '\0');
  return bytes;
}

}  // namespace tests
