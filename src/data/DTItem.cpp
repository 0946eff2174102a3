#include "data/DTItem.h"

#include "core/Record.h"

namespace data {

DTItem::DTItem(const core::Json& items) : m_DataList(core::FromJson<std::vector<cfg::Item>>(items)) {
  for (std::size_t index = 0; index < m_DataList.size(); ++index) m_ById.emplace(m_DataList[index].id, index);
}

const cfg::Item* DTItem::Get(int id) const {
  const auto found = m_ById.find(id);
  return found == m_ById.end() ? nullptr : &m_DataList[found->second];
}

}  // namespace data
