/*
 * Sizes the content as if every model had a row, but creates just enough rows to cover the view.
 * Init measures the template, makes or reuses rows and follows the scroll; each scroll change is
 * passed to the rows, which fetch models by index through a callback into the list. Close empties
 * the models and ends the following.
 */
#include "ui/widgets/LoopScroll.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Format.h"
#include "engine/layout/Properties.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/ScrollView.h"

namespace ui {

void LoopScroll::SetModels(Models models) {
  // Neither the content's height nor the rows change here; that takes a call to Init.
  m_models = std::move(models);
}

void LoopScroll::Init(engine::SceneObject& content, engine::SceneObject& itemPrefab) {
  m_content = content;
  m_itemPrefab = itemPrefab;
  m_itemHeight = itemPrefab.GetTransform().Size().y;
  // The row height must be known by now, because the number of rows is worked out from it.
  CreateItems(ShowItemNum());

  const auto count = static_cast<float>(m_models.size());
  engine::Transform& rect = content.GetTransform();
  // Ten rows of 100 with gaps of 10 need 1000 + 90 = 1090. Without models the single negative gap
  // would make the height negative, hence the lower bound of 0.
  rect.SetSize({rect.Size().x, std::max(m_itemHeight * count + m_OffsetY * (count - 1), 0.f)});
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, 0});
  m_Following = View().OnValueChanged([this](engine::Vec2) {
    for (const auto& item : m_items) {
      if (item) item->OnValueChange();
    }
  });
}

void LoopScroll::SliderToSpecifiedIndex(int index) {
  if (!m_content) return;
  const int j = index - ShowItemNum() / 2;
  // With rows of 100, gaps of 10 and a view of 500, index 9 gives j = 6 and 600 + 50 = 650; ten
  // models leave room for 590, so the slide stops there.
  const float wanted = m_itemHeight * static_cast<float>(j) + m_OffsetY * static_cast<float>(j - 1);
  // Kept inside the content, so that the slide does not pull past an end and spring back.
  const float view = View().Viewport().GetTransform().Size().y;
  const float room = std::max(m_content->GetTransform().Size().y - view, 0.f);
  const engine::Vec2 at = m_content->GetTransform().AnchoredPosition();
  // An earlier slide is stopped first, or both would move the content at once.
  m_Slide.Kill();
  m_Slide = engine::AnchorMoveTo(*m_content, {at.x, std::clamp(wanted, 0.f, room)}, kSlideSeconds);
}

void LoopScroll::Close() {
  m_models.clear();
  m_Following = {};
  m_Slide.Kill();
}

int LoopScroll::ShowItemNum() const {
  const float pitch = m_itemHeight + m_OffsetY;
  // Before Init the height is 0, and without a gap the division below would have no valid divisor.
  if (pitch <= 0) return 1;
  const float view = View().Viewport().GetTransform().Size().y;
  // The extra row covers the view when the top one is partly scrolled out: 500 / 110 rounds up to
  // 5, which makes 6 rows.
  return static_cast<int>(std::ceil(view / pitch)) + 1;
}

void LoopScroll::Load(engine::Properties& properties) {
  properties.Read("offsetY", m_OffsetY);
}

std::shared_ptr<LoopScrollItemModel> LoopScroll::GetData(int index) const {
  if (index < 0 || index >= static_cast<int>(m_models.size())) {
    // An index outside the list yields a placeholder instead of null, as happens when there are
    // fewer models than rows.
    return std::make_shared<LoopScrollItemModel>(LoopScrollItemModel::kNone);
  }
  return m_models[static_cast<std::size_t>(index)];
}

void LoopScroll::CreateItems(int count) {
  const auto data = [this](int index) { return GetData(index); };
  const int total = static_cast<int>(m_models.size());
  // Rows destroyed elsewhere leave empty handles, which must go before the count and the
  // dereferences below.
  std::erase_if(m_items, [](const engine::Handle<LoopScrollItem>& item) { return !item; });
  if (static_cast<int>(m_items.size()) >= count) {
    for (int i = 0; i < static_cast<int>(m_items.size()); ++i) {
      LoopScrollItem& item = *m_items[static_cast<std::size_t>(i)];
      // Rows beyond those in use would show stale models.
      item.SetActive(i < count);
      if (i >= count) continue;
      item.SetDataListener(data);
      item.Init(i, m_OffsetY, count, total);
    }
    return;
  }
  // With too few rows left, the old ones are dropped and the full set is cloned afresh.
  for (const auto& item : m_items) item->Object().Destroy();
  m_items.clear();
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& row = m_itemPrefab->Clone(m_content.Get());
    row.SetName(core::Format("{0}{1}", m_itemPrefab->Name(), i));
    row.SetActive(true);
    auto* item = row.TryGet<LoopScrollItem>();
    if (!item) throw std::runtime_error("A recycling list's row template needs a LoopScrollItem.");
    m_items.emplace_back(item);
    item->SetDataListener(data);
    item->Init(i, m_OffsetY, count, total);
  }
}

engine::ScrollView& LoopScroll::View() const {
  return Object().Get<engine::ScrollView>();
}

}  // namespace ui
