// The daily tasks' requests and the latest answer: the task list, the stars collected today and the three
// chests. The Task tab shows them; the home screen asks for fresh data and shows a dot while something
// waits to be collected.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "activities/tasks/TaskRecords.h"
#include "app/SceneSingleton.h"
#include "engine/task/Lifetime.h"

namespace net {
class InternalWebRequestFailureEventArgs;
class InternalWebRequestSuccessEventArgs;
}  // namespace net

namespace activities {

class TaskManager final : public app::SceneSingleton<TaskManager> {
 public:
  static constexpr const char* kInfoPath = "task/daily_task_info";
  static constexpr const char* kAwardPath = "task/daily_task_award";
  static constexpr const char* kBoxPath = "task/daily_box_award";
  /// A fresh day answers this many tasks, all at nothing.
  static constexpr std::size_t kDailyTaskCount = 4;

  /// Asks for the task information. `callback` runs once, when an accepted reply has been stored;
  /// `failed` runs instead when the reply is refused (its message is toasted and the previous answer stays
  /// in force) or does not arrive. A newer request replaces both.
  void TaskRequest(std::function<void()> callback = nullptr, std::function<void()> failed = nullptr);
  /// Collects the stars of the finished tasks; `callback` hears whether the backend accepted.
  void TaskSuccessRequest(std::function<void(bool accepted)> callback);
  /// Reports the opening of chest `box_id` (0 to 2); nobody waits for the reply.
  void TaskRewardRequest(int box_id);

  /// A finished task waits for its stars, or a chest can be opened.
  bool HaveDoneTaskOrReward() const;
  /// The icon of a reward: "prop_1" for the hint, "prop_2" for the shuffle, "gold" for anything else.
  static std::string RewardIconName(int id, bool reward = false);
  /// The home screen's task dot follows HaveDoneTaskOrReward, when the home screen is open.
  void RefreshHomeTaskRed() const;
  /// The chest in which the stars collected so far stand: 0, 1 or 2.
  int boxIndex() const;

  /// The latest accepted answer.
  std::optional<TaskResultData> taskResultData;
  /// What the task screen showed before its last update; none means the screen shows the latest answer.
  std::optional<TaskInfoData> taskOldData;

  /// The latest accepted answer's data, or none before the first.
  TaskInfoData* LatestData() {
    return taskResultData && taskResultData->data ? &*taskResultData->data : nullptr;
  }
  const TaskInfoData* LatestData() const {
    return taskResultData && taskResultData->data ? &*taskResultData->data : nullptr;
  }

 protected:
  void OnCreate() override;

 private:
  void OnReply(const net::InternalWebRequestSuccessEventArgs& event);
  void OnFailure(const net::InternalWebRequestFailureEventArgs& event);
  void OnTaskInfo(const std::string& text);

  int taskSerialId = 0;
  int TaskSuccessRequestId = 0;
  std::function<void()> webCallback;
  std::function<void()> webFailed;
  std::function<void(bool)> taskSuccessCallback;
  /// The requests in flight; they end with the manager.
  engine::Lifetime m_Requests;
};

}  // namespace activities
