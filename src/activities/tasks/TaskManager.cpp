/*
 * Sends the three task requests and turns their replies into stored data and callbacks. Each
 * request runs as a coroutine; the two whose outcome matters keep the serial id that sending
 * yields, and OnReply and OnFailure match events against it. An accepted information reply
 * replaces the stored answer first, then runs the caller's callback and last updates the home
 * screen's dot, since both may read the new data.
 */
#include "activities/tasks/TaskManager.h"

#include <algorithm>
#include <utility>

#include "activities/bigreward/BigRewardRequests.h"
#include "app/utility/Tools.h"
#include "core/Json.h"
#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/InternalWebRequestEvents.h"
#include "net/ReadReply.h"
#include "net/ReplyListeners.h"
#include "net/WebRequestExtension.h"
#include "net/WebResponse.h"
#include "ui/UIExtension.h"
#include "ui/home/MainForm.h"

namespace activities {
namespace {

// Read anew for each request, so a request carries the id the user has when it is built.
int UserId() {
  return data::DataUserInfoManager::Instance().User().UserID;
}

}  // namespace

void TaskManager::OnCreate() {
  SceneSingleton::OnCreate();
  // Replies and failures reach the manager only through these listeners; without them no callback
  // would run.
  net::HoldReplyListeners(Life(), *this, &TaskManager::OnReply, &TaskManager::OnFailure);
}

void TaskManager::TaskRequest(std::function<void()> callback, std::function<void()> failed) {
  // The lambda captures nothing on purpose: captures live in the lambda object, which is gone once
  // this statement ends, while parameters are copied into the coroutine's frame and outlast the
  // wait.
  m_Requests.Run(
      [](TaskManager* self, std::function<void()> done, std::function<void()> refused) -> engine::Task<> {
        std::vector<std::any> args{std::string(kInfoPath), UserId()};
        const int serialId =
            co_await net::WebRequestExtension::Request<BigRewardConfigRequest>(std::move(args), self);
        // The id and both callbacks change together, once the id is known. If requests 7 and 8
        // follow each other, a reply to 7 that comes after 8 is stored matches nothing and is
        // dropped, along with the callbacks of 7.
        self->taskSerialId = serialId;
        self->webCallback = std::move(done);
        self->webFailed = std::move(refused);
      }(this, std::move(callback), std::move(failed)));
}

void TaskManager::TaskSuccessRequest(std::function<void(bool accepted)> callback) {
  m_Requests.Run([](TaskManager* self, std::function<void(bool)> done) -> engine::Task<> {
    std::vector<std::any> args{std::string(kAwardPath), UserId()};
    // The namespace is needed because inside this class the bare name finds the method, not the
    // request type.
    const int serialId =
        co_await net::WebRequestExtension::Request<activities::TaskSuccessRequest>(std::move(args), self);
    self->TaskSuccessRequestId = serialId;
    self->taskSuccessCallback = std::move(done);
  }(this, std::move(callback)));
}

void TaskManager::TaskRewardRequest(int box_id) {
  m_Requests.Run([](TaskManager* self, int stage) -> engine::Task<> {
    // Chests count from 0 here and stages from 1 at the backend, so chest 2 goes out as stage 3.
    std::vector<std::any> args{std::string(kBoxPath), UserId(), stage};
    // The serial id is not kept, so OnReply passes over the answer, and a failure is only logged.
    co_await net::WebRequestExtension::Request<TaskBoxRewardRequest>(std::move(args), self);
  }(this, box_id + 1));
}

void TaskManager::OnReply(const net::InternalWebRequestSuccessEventArgs& event) {
  // The sender travels as user data; this drops events that belong to requests made by others.
  if (!(event.UserData == framework::UserData(this))) return;
  if (event.SerialId == taskSerialId) {
    OnTaskInfo(event.GetWebResponseBytes());
  } else if (event.SerialId == TaskSuccessRequestId) {
    // Only the code of this reply matters.
    const auto reply = net::ReadReply<net::WebResponse<core::Json>>(kAwardPath, event.GetWebResponseBytes());
    // An unreadable reply counts as not accepted, so the callback still hears false.
    const bool accepted = reply && reply->code == 0;
    if (reply && !accepted)
      core::Log::Warning("{0} refused with code {1}: {2}", kAwardPath, reply->code, reply->msg);
    // The member is emptied before the call, so the callback runs once and may itself set up a new
    // request without losing that one's callback.
    if (auto callback = std::exchange(taskSuccessCallback, nullptr)) callback(accepted);
  }
}

void TaskManager::OnTaskInfo(const std::string& text) {
  auto reply = net::ReadReply<TaskResultData>(kInfoPath, text);
  // Three cases fail here: a reply that can't be read, a code other than 0, and code 0 without
  // data. Only the refusal has a message to show the player.
  if (!reply || reply->code != 0 || !reply->data) {
    if (reply && reply->code != 0) {
      // The previous answer stays in force: a refusal says nothing about the tasks.
      core::Log::Warning("{0} refused with code {1}: {2}", kInfoPath, reply->code, reply->msg);
      app::Tools::ShowTipsPopupForm(reply->msg);
    } else if (reply) {
      core::Log::Error("{0} sent an unreadable reply: it has no data", kInfoPath);
    }
    webCallback = nullptr;
    if (auto failed = std::exchange(webFailed, nullptr)) failed();
    return;
  }
  taskResultData = std::move(reply);
  const std::vector<TaskData>& tasks = taskResultData->data->task_list;
  // Four tasks all at zero mean a new day, so the state kept from before no longer serves as a
  // starting point. A single task with progress, or another number of tasks, leaves it in place.
  if (tasks.size() == kDailyTaskCount && std::all_of(tasks.begin(), tasks.end(), [](const TaskData& task) {
        return task.current_progress == 0;
      })) {
    taskOldData.reset();
  }
  // Exactly one of the two callbacks may run for a request, so the other is cleared first.
  webFailed = nullptr;
  if (auto callback = std::exchange(webCallback, nullptr)) callback();
  RefreshHomeTaskRed();
}

void TaskManager::OnFailure(const net::InternalWebRequestFailureEventArgs& event) {
  if (!(event.UserData == framework::UserData(this))) return;
  core::Log::Warning("Web request failure, error message is '{0}'.", event.ErrorMessage);
  if (event.SerialId == taskSerialId) {
    webCallback = nullptr;
    if (auto failed = std::exchange(webFailed, nullptr)) failed();
  } else if (event.SerialId == TaskSuccessRequestId) {
    if (auto callback = std::exchange(taskSuccessCallback, nullptr)) callback(false);
  }
}

bool TaskManager::HaveDoneTaskOrReward() const {
  const TaskInfoData* data = LatestData();
  if (!data) return false;
  for (const TaskData& task : data->task_list) {
    // Only kDone counts: a running task has nothing to collect and a collected one has already
    // paid.
    if (task.task_status == TaskData::kDone) return true;
  }
  for (int stage = 0; stage < 3; ++stage) {
    if (data->user_box_list.Stage(stage).status == TaskBoxItemData::kOpenable) return true;
  }
  return false;
}

std::string TaskManager::RewardIconName(int id, bool /*reward*/) {
  if (id == data::RewardItem::kHintPropId) return "prop_1";
  if (id == data::RewardItem::kShufflePropId) return "prop_2";
  return "gold";
}

int TaskManager::boxIndex() const {
  const TaskInfoData* data = LatestData();
  if (!data) return 0;
  const TaskBoxData& boxes = data->user_box_list;
  // The higher threshold has to be tested first. With 10 and 20 stars needed for the first two
  // stages, 9 gives 0, 10 gives 1 and 20 gives 2; the third threshold is not needed, as nothing
  // lies beyond chest 2.
  if (boxes.star_count >= boxes.stage2.need_stars) return 2;
  if (boxes.star_count >= boxes.stage1.need_stars) return 1;
  return 0;
}

void TaskManager::RefreshHomeTaskRed() const {
  // The cast gives null when there is no home form, and the dot is then left alone.
  auto* home = dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(
      framework::Framework::Get<framework::UIComponent>(), ui::UIFormId::MainForm));
  if (home) home->RefreshTaskRed(HaveDoneTaskOrReward());
}

}  // namespace activities
