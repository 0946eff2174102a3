// A row that would name the JSON files of the request templates. No table of it exists.
#pragma once

#include <string>
#include <vector>

namespace data {

struct DRWebRequestConfig {
  std::vector<std::string> JsonNames;
};

}  // namespace data
