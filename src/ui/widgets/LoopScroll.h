// A vertical list that shows many models with only as many rows as its view can hold: rows that scroll
// out at one end come back at the other. It sits on the object of a scroll view. A concrete list sets the
// models first, then calls Init with the content and a hidden row template that carries a LoopScrollItem.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/task/Subscription.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/LoopScrollItem.h"
#include "ui/widgets/LoopScrollItemModel.h"

namespace engine {
class SceneObject;
class ScrollView;
}  // namespace engine

namespace ui {

class LoopScroll : public engine::Component {
 public:
  static constexpr float kSlideSeconds = 0.5f;

  using Models = std::vector<std::shared_ptr<LoopScrollItemModel>>;

  virtual void SetModels(Models models);
  /// Builds the rows, or reuses those of an earlier Init, and sizes the content to the models.
  void Init(engine::SceneObject& content, engine::SceneObject& itemPrefab);
  /// Slides the content so that the model at `index` comes to the middle of the view.
  void SliderToSpecifiedIndex(int index);
  /// Drops the models and stops following the scroll; the rows stay for the next Init.
  void Close();

  /// The rows in use.
  int ShowItemNum() const;
  const std::vector<engine::Handle<LoopScrollItem>>& Items() const { return m_items; }
  const Models& GetModels() const { return m_models; }
  float ItemHeight() const { return m_itemHeight; }
  float OffsetY() const { return m_OffsetY; }

 protected:
  void Load(engine::Properties& properties) override;

 private:
  std::shared_ptr<LoopScrollItemModel> GetData(int index) const;
  void CreateItems(int count);
  engine::ScrollView& View() const;

  float m_itemHeight = 0;
  /// The gap between rows.
  float m_OffsetY = 0;
  engine::Handle<engine::SceneObject> m_content;
  engine::Handle<engine::SceneObject> m_itemPrefab;
  std::vector<engine::Handle<LoopScrollItem>> m_items;
  Models m_models;
  engine::Subscription m_Following;
  engine::Tween m_Slide;
};

}  // namespace ui
