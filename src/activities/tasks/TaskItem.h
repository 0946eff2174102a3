// One row of the task list: what to do, how far the player got, the stars it pays, and the mark once they
// are collected. The row animates from what it showed to a task's newer state.
#pragma once

#include <optional>

#include "activities/tasks/FlyStarItem.h"
#include "activities/tasks/TaskRecords.h"
#include "engine/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace ui {
class UGuiForm;
}

namespace activities {

class TaskItem {
 public:
  static constexpr float kFillSeconds = 0.5f;
  /// From the stars' take-off to the done mark.
  static constexpr float kMarkDelay = 1.2f;

  /// Played as the first stars reach the chest.
  static constexpr int kStarsArriveSound = 8;

  TaskItem(ui::UGuiForm& form, engine::SceneObject& row);

  /// Shows the task as it stands.
  void InitUI(const TaskData& data);
  /// Moves from the shown task to `data`; a task that is now done sends its stars to `target`.
  void DoAnimator(const TaskData& data, engine::Vec2 target);
  void Hide();

  int taskID = 0;
  std::optional<TaskData> oldData;

 private:
  void FlyAndMark(engine::Vec2 target);
  void ShowCollected(bool collected);

  ui::UGuiForm& m_Form;
  engine::Handle<engine::SceneObject> m_Row;
  engine::Handle<engine::Text> desText;
  engine::Handle<engine::Text> starText;
  engine::Handle<engine::Image> slider;
  engine::Handle<engine::SceneObject> okObj;
  engine::Handle<engine::SceneObject> m_StarGroup;
  FlyStarItem flyStarItem;
  engine::Lifetime m_Life;
};

}  // namespace activities
