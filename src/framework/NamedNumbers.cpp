/*
 * Splits an attribute's words into names and whole numbers, kept in the order written; the list is
 * empty when Read answers false.
 */
#include "framework/NamedNumbers.h"

#include <charconv>

#include "engine/layout/Properties.h"

namespace framework {

std::vector<NamedNumber> ReadNamedNumbers(engine::Properties& properties, std::string_view attribute) {
  std::vector<std::string> words;
  std::vector<NamedNumber> numbers;
  if (!properties.Read(attribute, words)) return numbers;
  for (const std::string& word : words) {
    // The last colon parts the word, so a name may hold colons itself: A:B:3 gives A:B and 3.
    const auto colon = word.rfind(':');
    if (colon == std::string::npos || colon == 0)
      properties.Fail(attribute, "needs name:number for each group");
    NamedNumber entry{word.substr(0, colon), 0};
    const char* end = word.data() + word.size();
    const auto [rest, error] = std::from_chars(word.data() + colon + 1, end, entry.number);
    // The number must reach the end of the word, so Sound:8x fails like Sound: and Sound:-1, and
    // so does a number too large for an int.
    if (error != std::errc() || rest != end || entry.number < 0) {
      properties.Fail(attribute, "has a group without a whole number of zero or more");
    }
    for (const NamedNumber& earlier : numbers) {
      if (earlier.name == entry.name) properties.Fail(attribute, "names a group twice");
    }
    numbers.push_back(std::move(entry));
  }
  return numbers;
}

}  // namespace framework
