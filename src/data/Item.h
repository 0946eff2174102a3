// An entry of the item list: a kind of reward with its name, description and icon.
#pragma once

#include <string>

#include "core/Describe.h"

namespace data {

struct Item {
  int id = 0;
  int type = 0;
  /// Dictionary keys.
  std::string name;
  std::string desc;
  /// The icon's asset path.
  std::string image_path;

  static constexpr core::FieldNames kMayBeAbsent{core::kAllFields};
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, type, name, desc, image_path))

}  // namespace data
