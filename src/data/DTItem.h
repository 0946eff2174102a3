// The generated form of the item table: its items in file order, and by id. Nothing makes one yet; the game
// reads the item list through ItemConfigManager.
#pragma once

#include <map>
#include <vector>

#include "core/Json.h"
#include "data/cfg/Item.h"

namespace data {

class DTItem {
 public:
  /// Throws core::JsonError for an element that is not a whole item.
  explicit DTItem(const core::Json& items);

  const std::vector<cfg::Item>& DataList() const { return m_DataList; }
  /// Null when there is none.
  const cfg::Item* Get(int id) const;

 private:
  std::vector<cfg::Item> m_DataList;
  std::map<int, std::size_t> m_ById;
};

}  // namespace data
