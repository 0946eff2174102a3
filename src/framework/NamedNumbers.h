// Reads a layout attribute that lists groups with one number each: groups="Music:2 Sound:8".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Properties;
}

namespace framework {

struct NamedNumber {
  std::string name;
  int number = 0;
};

std::vector<NamedNumber> ReadNamedNumbers(engine::Properties& properties, std::string_view attribute);

}  // namespace framework
