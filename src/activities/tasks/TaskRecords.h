// The records of the daily tasks and their chests, as the backend sends them, and the requests that ask for
// them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Describe.h"
#include "data/RewardItem.h"
#include "net/RequestPublicData.h"
#include "net/WebRequestConfigBase.h"

namespace activities {

/// One task of the day. task_status: 0 running, 1 done with its stars waiting, 2 stars collected.
struct TaskData {
  // Zero is also the default of task_status, so a task without any other value counts as running.
  static constexpr int kRunning = 0;
  static constexpr int kDone = 1;
  static constexpr int kCollected = 2;

  // TaskItem divides this by total_progress for the bar, and the manager takes zero in all four
  // tasks as the sign of a new day.
  int current_progress = 0;
  int star_reward_number = 0;
  int task_id = 0;
  int task_status = 0;
  int task_type = 0;
  int total_progress = 0;
};
// Boost.Describe exposes just the members listed here, so a new field has to be added to the list
// too before code that walks the description can see it.
BOOST_DESCRIBE_STRUCT(TaskData, (),
                      (current_progress, star_reward_number, task_id, task_status, task_type, total_progress))

/// A chest on the star bar. status: 0 locked, 1 openable, 2 opened.
struct TaskBoxItemData {
  // The order of the values matters: TaskGiftItem treats everything from kOpened upwards as
  // opened.
  static constexpr int kLocked = 0;
  static constexpr int kOpenable = 1;
  static constexpr int kOpened = 2;

  // Compared with star_count to tell in which chest the collected stars stand.
  int need_stars = 0;
  // TaskGiftItem draws its tip from this very list and may move the gold to the front.
  std::vector<data::RewardItem> reward;
  // Not only the backend sets this: opening a chest writes kOpened here at once, ahead of any
  // reply.
  int status = 0;
};
BOOST_DESCRIBE_STRUCT(TaskBoxItemData, (), (need_stars, reward, status))

struct TaskBoxData {
  // The names count from 1 but Stage counts from 0, so stage1 is Stage(0).
  TaskBoxItemData stage1;
  TaskBoxItemData stage2;
  TaskBoxItemData stage3;
  /// Stars collected today.
  int star_count = 0;

  // There is no range check: 0 and 1 give the first two chests and every other index, 2 included,
  // gives the third. The reference leads into this record, so a change through it changes the
  // stored answer.
  TaskBoxItemData& Stage(int index) { return index == 0 ? stage1 : index == 1 ? stage2 : stage3; }
  const TaskBoxItemData& Stage(int index) const { return index == 0 ? stage1 : index == 1 ? stage2 : stage3; }
};
BOOST_DESCRIBE_STRUCT(TaskBoxData, (), (stage1, stage2, stage3, star_count))

struct TaskInfoData {
  std::vector<TaskData> have_done_task_list;
  /// Seconds until the daily reset.
  std::int64_t remaining_time = 0;
  // The list the manager scans for finished tasks and for the start of a new day.
  std::vector<TaskData> task_list;
  TaskBoxData user_box_list;
};
BOOST_DESCRIBE_STRUCT(TaskInfoData, (), (have_done_task_list, remaining_time, task_list, user_box_list))

struct TaskResultData {
  // Zero means accepted; for any other code the manager shows msg and keeps its previous answer.
  int code = 0;
  // Empty when the reply brought no data, which the manager treats as a failure even with code 0.
  std::optional<TaskInfoData> data;
  std::string msg;
  std::int64_t time = 0;

  // The entries are the member names as text, so renaming a member means changing it here too.
  // code is not among them, as accepting or refusing a reply hangs on it.
  static constexpr core::FieldNames kMayBeAbsent{"data", "msg", "time"};
};
BOOST_DESCRIBE_STRUCT(TaskResultData, (), (code, data, msg, time))

struct TaskSuccessRequestBodyParamsData {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(TaskSuccessRequestBodyParamsData, (), (user_id))
using TaskSuccessRequestBody = net::RequestBody<TaskSuccessRequestBodyParamsData>;
// Shares its name with a method of TaskManager, which therefore has to write the namespace in
// front.
struct TaskSuccessRequest final : net::WebRequestConfig<TaskSuccessRequestBodyParamsData> {};

// The manager passes the user id and then the stage, in the order of these fields.
struct TaskBoxRewardRequestBodyParamsData {
  int user_id = 0;
  /// 1, 2 or 3.
  int stage = 0;
};
BOOST_DESCRIBE_STRUCT(TaskBoxRewardRequestBodyParamsData, (), (user_id, stage))
using TaskBoxRewardRequestBody = net::RequestBody<TaskBoxRewardRequestBodyParamsData>;
struct TaskBoxRewardRequest final : net::WebRequestConfig<TaskBoxRewardRequestBodyParamsData> {};

// Declared with the task records; nothing sends or reads them.

struct TaskConfigRequestParamsData {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(TaskConfigRequestParamsData, (), (user_id))
using TaskConfigRequestBody = net::RequestBody<TaskConfigRequestParamsData>;
struct TaskConfigRequest final : net::WebRequestConfig<TaskConfigRequestParamsData> {};

struct RefreshDailyRequestParamsData {
  int user_id = 0;
};
BOOST_DESCRIBE_STRUCT(RefreshDailyRequestParamsData, (), (user_id))
using RefreshDailyRequestBody = net::RequestBody<RefreshDailyRequestParamsData>;
struct RefershDailyRequest final : net::WebRequestConfig<RefreshDailyRequestParamsData> {
  // These three belong to the request type itself and not to its described parameters, which hold
  // user_id alone.
  std::string releaseUrl;
  std::string debugUrl;
  std::string localUrl;
};

struct RefreshDailyData {
  int big_rewards_limit = 0;
  int box_have_star = 0;
  int box_status = 0;
  bool is_sigin_today = false;
  int level_cleared_today = 0;
  int reset_time = 0;
  int wheel_left_count = 0;
};
BOOST_DESCRIBE_STRUCT(RefreshDailyData, (),
                      (big_rewards_limit, box_have_star, box_status, is_sigin_today, level_cleared_today,
                       reset_time, wheel_left_count))

struct RefreshDailyResultData {
  // The same four fields as in TaskResultData, around a different kind of data.
  int code = 0;
  std::optional<RefreshDailyData> data;
  std::string msg;
  std::int64_t time = 0;
};
BOOST_DESCRIBE_STRUCT(RefreshDailyResultData, (), (code, data, msg, time))

}  // namespace activities
