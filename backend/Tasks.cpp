// The daily tasks and their star chests. A task's progress is what the player did today (levels cleared,
// wheel spins, tiles matched, props used); its stars are collected once a day, and each of the three chests
// opens once a day when the day's collected stars reach it.
#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "backend/Api.h"
#include "backend/DayRollover.h"
#include "backend/Economy.h"
#include "backend/Envelope.h"

namespace backend {
namespace {

constexpr int kRunning = 0;
constexpr int kDone = 1;
constexpr int kCollected = 2;

constexpr int kLocked = 0;
constexpr int kOpenable = 1;
constexpr int kOpened = 2;

constexpr int kChests = 3;

int DoneToday(const Today& today, int type) {
  switch (static_cast<TaskType>(type)) {
    case TaskType::ClearLevels: return today.levelsCleared;
    case TaskType::SpinWheel: return today.spins;
    case TaskType::MatchTiles: return today.tilesMatched;
    case TaskType::UseProps: return today.propsUsed;
  }
  return 0;
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

struct TaskState {
  int id = 0;
  int type = 0;
  int total = 0;
  int stars = 0;
  int progress = 0;
  int status = kRunning;
};

std::vector<TaskState> TasksOf(const Player& player, const core::Json& economy) {
  std::vector<TaskState> tasks;
  for (const core::Json& task : economy["tasks"]["list"].Items()) {
    TaskState state{.id = task["task_id"].AsInt(),
                    .type = task["task_type"].AsInt(),
                    .total = std::max(1, task["total_progress"].AsInt()),
                    .stars = task["star_reward_number"].AsInt()};
    state.progress = std::min(DoneToday(player.today, state.type), state.total);
    if (Contains(player.today.collectedTasks, state.id)) {
      state.status = kCollected;
    } else if (state.progress >= state.total) {
      state.status = kDone;
    }
    tasks.push_back(state);
  }
  return tasks;
}

const core::Json& Chest(const core::Json& economy, int stage) {
  return economy["tasks"]["chests"][static_cast<std::size_t>(stage - 1)];
}

int ChestStatus(const Player& player, const core::Json& economy, int stage) {
  if (Contains(player.today.openedChests, stage)) return kOpened;
  return player.today.taskStars >= Chest(economy, stage)["need_stars"].AsInt() ? kOpenable : kLocked;
}

core::Json TaskRecord(const TaskState& task) {
  return core::Json::Object({{"current_progress", task.progress},
                             {"star_reward_number", task.stars},
                             {"task_id", task.id},
                             {"task_status", task.status},
                             {"task_type", task.type},
                             {"total_progress", task.total}});
}

}  // namespace

ApiReply DailyTaskInfo(ApiCall& call) {
  CheckUserId(call);
  const Player& player = call.player;
  core::Json running = core::Json::Array();
  core::Json collected = core::Json::Array();
  for (const TaskState& task : TasksOf(player, call.economy)) {
    (task.status == kCollected ? collected : running).Add(TaskRecord(task));
  }
  core::Json boxes = core::Json::Object();
  for (int stage = 1; stage <= kChests; ++stage) {
    const core::Json& chest = Chest(call.economy, stage);
    boxes.Set(fmt::format("stage{0}", stage),
              core::Json::Object({{"need_stars", chest["need_stars"]},
                                  {"reward", chest["reward"]},
                                  {"status", ChestStatus(player, call.economy, stage)}}));
  }
  boxes.Set("star_count", player.today.taskStars);
  return {.data = core::Json::Object({{"have_done_task_list", std::move(collected)},
                                      {"remaining_time", SecondsLeftToday(call.now)},
                                      {"task_list", std::move(running)},
                                      {"user_box_list", std::move(boxes)}})};
}

ApiReply DailyTaskAward(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  int stars = 0;
  for (const TaskState& task : TasksOf(player, call.economy)) {
    if (task.status != kDone) continue;
    stars += task.stars;
    player.today.collectedTasks.push_back(task.id);
  }
  if (stars == 0) return {.code = kNotDue, .msg = "No finished task is waiting for its stars."};
  player.today.taskStars += stars;
  return {.data = core::Json::Object({{"star_count", player.today.taskStars}, {"stars", stars}})};
}

ApiReply DailyBoxAward(ApiCall& call) {
  CheckUserId(call);
  Player& player = call.player;
  const int stage = IntParam(call.params, "stage");
  if (stage < 1 || stage > kChests) throw WrongParams("The request's stage must be 1, 2 or 3.");
  const int status = ChestStatus(player, call.economy, stage);
  if (status == kOpened) return {.code = kNotDue, .msg = "This chest was opened today."};
  if (status == kLocked) return {.code = kNotDue, .msg = "This chest needs more stars."};
  player.today.openedChests.push_back(stage);
  const core::Json& rewards = Chest(call.economy, stage)["reward"];
  for (const core::Json& reward : rewards.Items()) {
    const int id = reward["id"].AsInt();
    if (id == kGoldItem) {
      player.gold += reward["num"].AsDecimal();
    } else {
      player.props[id] += reward["num"].AsInt();
    }
  }
  return {.data = core::Json::Object({{"stage", stage}, {"reward", rewards}})};
}

}  // namespace backend
