// An item of the generated item table. Unlike the item list, every field must be there and of its type.
#pragma once

#include <string>

#include "core/Describe.h"

namespace data::cfg {

struct Item {
  int id = 0;
  int type = 0;
  std::string name;
  std::string desc;
  std::string image_path;
};
BOOST_DESCRIBE_STRUCT(Item, (), (id, type, name, desc, image_path))

}  // namespace data::cfg
