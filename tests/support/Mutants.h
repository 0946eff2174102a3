// Damaged copies of a good input, for the readers of files and replies: bytes flipped, cut off, inserted
// or repeated, a number made huge, and the text wrapped in deeper nesting than any reader allows. Seeded,
// so that a failing case comes back with its number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

struct Mutant {
  std::string what;  ///< For example "flip 3 bytes".
  std::string text;
};

/// How the reader's own format nests: "[" and "]" for JSON, "<a>" and "</a>" for XML.
struct Nesting {
  std::string_view open;
  std::string_view close;
};

inline std::vector<Mutant> Mutants(std::string_view good, std::uint64_t seed, int count, Nesting nesting) {
  std::mt19937_64 random(seed);
  const auto below = [&](std::size_t bound) {
    return bound == 0 ? std::size_t{0} : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
  };
  constexpr std::string_view kInserted[] = {"\"",   "<",    ">",  "{",  "}", "[",
                                            "]",    ",",    ":",  "\\", "&", "/",
                                            "\xff", "\xc3", "\0", "-",  "e", "99999999999999999999",
                                            "null"};
  std::vector<Mutant> mutants;
  for (int i = 0; i < count; ++i) {
    std::string text(good);
    std::string what;
    switch (i % 7) {
      case 0: {
        const int flips = 1 + static_cast<int>(below(4));
        for (int f = 0; f < flips && !text.empty(); ++f)
          text[below(text.size())] ^= static_cast<char>(1 << below(8));
        what = "flip " + std::to_string(flips) + " bytes";
        break;
      }
      case 1:
        text.resize(below(text.size()));
        what = "cut at " + std::to_string(text.size());
        break;
      case 2: {
        const std::string_view piece = kInserted[below(std::size(kInserted))];
        text.insert(below(text.size() + 1), piece.data(), piece.size());
        what = "insert '" + std::string(piece) + "'";
        break;
      }
      case 3: {
        // The first digit found from a random place grows into a number that fits no type.
        const std::size_t digit = text.find_first_of("0123456789", below(text.size()));
        const std::size_t at = digit == std::string::npos ? text.find_first_of("0123456789") : digit;
        if (at == std::string::npos) continue;
        text.insert(at, "9999999999999999999999999999999999999");
        what = "huge number at " + std::to_string(at);
        break;
      }
      case 4: {
        const std::size_t from = below(text.size());
        const std::size_t length = below(std::min<std::size_t>(64, text.size() - from) + 1);
        text.erase(from, length);
        what = "erase " + std::to_string(length) + " bytes at " + std::to_string(from);
        break;
      }
      case 5: {
        const std::size_t from = below(text.size());
        const std::string piece = text.substr(from, below(200) + 1);
        text.insert(below(text.size() + 1), piece);
        what = "repeat " + std::to_string(piece.size()) + " bytes";
        break;
      }
      default: {
        const std::size_t depth = 100 + below(100'000);
        std::string deep;
        deep.reserve(depth * (nesting.open.size() + nesting.close.size()) + text.size());
        for (std::size_t d = 0; d < depth; ++d) deep += nesting.open;
        deep += text;
        for (std::size_t d = 0; d < depth; ++d) deep += nesting.close;
        text = std::move(deep);
        what = "nested " + std::to_string(depth) + " deep";
        break;
      }
    }
    mutants.push_back({"mutant " + std::to_string(i) + ": " + what, std::move(text)});
  }
  return mutants;
}

}  // namespace tests
