// The Task tab of the home screen: the countdown to the daily reset, the star bar with its three chests and
// the day's tasks. On opening it shows what the player saw last time, then collects the stars of finished
// tasks and animates them into the chest while the backend answers.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "activities/tasks/TaskGiftItem.h"
#include "activities/tasks/TaskItem.h"
#include "activities/tasks/TaskRecords.h"
#include "engine/Geometry.h"
#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "ui/UGuiForm.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace activities {

class TaskForm final : public ui::UGuiForm {
 public:
  static constexpr int kClickSound = 1;
  static constexpr float kFirstUpdateDelay = 0.5f;
  static constexpr float kScrollLockSeconds = 1.8f;
  /// The screen is filled with the collected stars no sooner than this after the update.
  static constexpr float kRefillAfter = 3;
  static constexpr float kBarSeconds = 0.5f;
  static constexpr float kMarkerY = 7;

  /// While the stars of an update fly and the backend collects them: the tab cannot be left.
  bool showAnim = false;
  /// The chests answer taps.
  bool canClick = false;

  /// The world point of the glow of the chest in which the collected stars stand.
  engine::Vec2 GetStarFlyPostion() const;

  /// Fills the screen from the data it should show.
  void InitTaskData();
  /// Restarts the countdown and collects what the latest answer has finished.
  void UpdateTaskData();

 protected:
  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void TaskDownTime(std::int64_t seconds);
  void RefillAfterCollection(double updateTime);
  void EndAnimation();
  void GoHomeTab();
  TaskItem& Row(std::size_t index);

  std::optional<TaskInfoData> data;
  std::array<std::unique_ptr<TaskGiftItem>, 3> m_Gifts;
  engine::Handle<engine::Image> slider_image;
  engine::Handle<engine::Text> taskreset;
  engine::Handle<engine::Text> time_text;
  engine::Handle<engine::SceneObject> task_item;
  engine::Handle<engine::SceneObject> m_Content;
  engine::Handle<engine::ScrollView> m_ScrollView;
  std::array<engine::Handle<engine::Text>, 3> m_StarTexts;
  std::vector<std::unique_ptr<TaskItem>> m_Items;
  /// The countdown; it stops when the form closes.
  engine::Lifetime m_Countdown;
  /// The bar's move, which belongs to the form.
  engine::Lifetime m_Bar;
};

}  // namespace activities
