// One row of a recycling list. The list makes only as many rows as its view can show, and a row that
// scrolls out at one end comes back at the other with the model of its new place; a list's own rows derive
// from this and fill in their widgets in RefreshUI.
#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/scene/Component.h"
#include "ui/widgets/LoopScrollItemModel.h"

namespace engine {
class SceneObject;
}

namespace ui {

class LoopScrollItem : public engine::Component {
 public:
  using DataFunction = std::function<std::shared_ptr<LoopScrollItemModel>(int)>;

  /// Places the row at model `id`; `showItemNum` rows share `itemNum` models, `offset` apart.
  void Init(int id, float offset, int showItemNum, int itemNum);
  void SetDataListener(DataFunction getData);
  /// Moves the row to the model that its place in the view calls for now.
  void OnValueChange();

  /// The index of the model shown.
  int Id() const { return m_id; }
  const std::shared_ptr<LoopScrollItemModel>& Model() const { return m_model; }
  engine::Transform& Rect() const;

 protected:
  /// Shows m_model, which is empty past either end of the list.
  virtual void RefreshUI() {}
  /// Puts the row at its place under the content.
  virtual void SetPos();

 private:
  void ChangeTo(int id);

  static constexpr int kUnset = std::numeric_limits<int>::max();

  int m_id = kUnset;
  DataFunction m_GetData;
  std::shared_ptr<LoopScrollItemModel> m_model;
  engine::Handle<engine::SceneObject> m_Content;
  float m_offset = 0;
  int m_showItemNum = 0;
  int m_itemTotalNum = 0;
};

}  // namespace ui
