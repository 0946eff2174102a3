// A row that would name the JSON files of the request templates. No table of it exists.
#pragma once

#include <string>
#include <vector>

#include "core/Describe.h"

namespace data {

struct DRWebRequestConfig {
  std::vector<std::string> JsonNames;
};
BOOST_DESCRIBE_STRUCT(DRWebRequestConfig, (), (JsonNames))

}  // namespace data
