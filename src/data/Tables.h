// The generated tables, each read from the JSON node of its name that the loader hands over.
#pragma once

#include <functional>
#include <string_view>

#include "core/Json.h"
#include "data/DTItem.h"

namespace data {

class Tables {
 public:
  using Loader = std::function<core::Json(std::string_view tableName)>;

  /// Reads "item_dtitem"; throws core::JsonError for a table that does not hold whole items.
  explicit Tables(const Loader& loader) : m_TbItem(loader("item_dtitem")) {}

  const DTItem& TbItem() const { return m_TbItem; }

 private:
  DTItem m_TbItem;
};

}  // namespace data
