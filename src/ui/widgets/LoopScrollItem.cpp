#include "ui/widgets/LoopScrollItem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace ui {
namespace {

/// The smallest number of whole laps of `lap` that takes `distance` to zero or past it.
int LapsFor(int distance, int lap) {
  return (distance + lap - 1) / lap;
}

}  // namespace

void LoopScrollItem::Init(int id, float offset, int showItemNum, int itemNum) {
  m_id = kUnset;
  m_Content = Object().Parent();
  m_offset = offset;
  m_showItemNum = showItemNum;
  m_itemTotalNum = itemNum;
  ChangeTo(id);
}

void LoopScrollItem::SetDataListener(DataFunction getData) {
  m_GetData = std::move(getData);
  m_model = m_GetData ? m_GetData(m_id) : nullptr;
}

void LoopScrollItem::OnValueChange() {
  if (!m_Content || m_showItemNum <= 0) return;
  const float pitch = Rect().Size().y + m_offset;
  if (pitch <= 0) return;
  const int first = static_cast<int>(std::floor(m_Content->GetTransform().AnchoredPosition().y / pitch));
  // A list shorter than its view keeps its rows from the top.
  const int start = first >= 0 ? std::max(std::min(first, m_itemTotalNum - m_showItemNum), 0) : 0;
  const int end = start + m_showItemNum - 1;
  const int lap = end - start + 1;
  // A jump of more than a view takes a row round as many laps as it needs to come back into view.
  if (m_id < start) {
    ChangeTo(m_id + LapsFor(start - m_id, lap) * lap);
  } else if (m_id > end) {
    ChangeTo(m_id - LapsFor(m_id - end, lap) * lap);
  }
}

engine::Transform& LoopScrollItem::Rect() const {
  return GetTransform();
}

void LoopScrollItem::SetPos() {
  Rect().SetAnchoredPosition({0, -(Rect().Size().y + m_offset) * static_cast<float>(m_id)});
}

void LoopScrollItem::ChangeTo(int id) {
  if (id == m_id) return;
  m_id = id;
  m_model = m_GetData ? m_GetData(id) : nullptr;
  RefreshUI();
  SetPos();
}

}  // namespace ui
