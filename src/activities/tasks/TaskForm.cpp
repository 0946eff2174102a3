/*
 * Plays the task tab in passes: InitTaskData draws the snapshot kept in the manager's taskOldData,
 * and half a second later UpdateTaskData animates from there to the latest answer. If tasks are
 * done, it also asks the backend to collect them, reloads the list and redraws it. The snapshot
 * lives in the manager, so it outlasts this form's opening. showAnim and canClick gate the
 * player's input meanwhile, so a path that sets one must also lead to its reset.
 */
#include "activities/tasks/TaskForm.h"

#include <fmt/core.h>

#include "activities/tasks/TaskManager.h"
#include "app/events/LanguageChangeCompleteEventArgs.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/home/MainForm.h"

namespace activities {
namespace {

float Fraction(int stars, int of) {
  // A total of 0 gives an empty bar instead of a division by zero, and 15 stars of 10 give a full
  // one.
  return of > 0 ? std::clamp(static_cast<float>(stars) / static_cast<float>(of), 0.0f, 1.0f) : 0.0f;
}

std::string DayCountdown(std::int64_t seconds) {
  // A negative time counts as 0; 3725 seconds read 01:02:05.
  const std::int64_t t = std::max<std::int64_t>(seconds, 0);
  return fmt::format("{:02}:{:02}:{:02}", (t / 3600) % 24, (t / 60) % 60, t % 60);
}

}  // namespace

void TaskForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  engine::SceneObject& root = Object();
  for (int i = 0; i < 3; ++i) {
    m_Gifts[static_cast<std::size_t>(i)] =
        std::make_unique<TaskGiftItem>(*this, root.At(fmt::format("UI/top/gift_{0}", i + 1)));
    m_StarTexts[static_cast<std::size_t>(i)] =
        root.Get<engine::Text>(fmt::format("UI/top/Slider/star_{0}/star_{0}_text", i + 1));
  }
  slider_image = root.Get<engine::Image>("UI/top/Slider/slider_image");
  time_text = root.Get<engine::Text>("UI/top/line/time/time_text");
  taskreset = root.Get<engine::Text>("UI/top/line/taskreset");
  m_ScrollView = root.Get<engine::ScrollView>("UI/Scroll View");
  m_Content = root.At("UI/Scroll View/Viewport/Content");
  task_item = root.At("UI/Scroll View/Viewport/Content/task_item");
  task_item->SetActive(false);
}

void TaskForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Closing resets neither flag, so values from an earlier opening are cleared here.
  showAnim = false;
  canClick = false;
  taskreset->SetText(Localize("Daily.Tips"));
  time_text->SetText("-");
  TaskManager::Instance().TaskRequest(WhileOpen().Bind([this] {
    InitTaskData();
    engine::DelayedCall(WhileOpen(), kFirstUpdateDelay, [this] {
      UpdateTaskData();
      canClick = true;
    }).SetRealTime();
  }));
  Listen<app::LanguageChangeCompleteEventArgs>([this](const app::LanguageChangeCompleteEventArgs&) {
    taskreset->SetText(Localize("Daily.Tips"));
    InitTaskData();
  });
}

void TaskForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  // These two lifetimes are the form's own, apart from WhileOpen(), so closing has to end them; a
  // countdown left running would go on ticking and ask for tasks again.
  m_Countdown.End();
  m_Bar.End();
  UGuiForm::OnClose(isShutdown, userData);
}

void TaskForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (!showAnim && ui::UIExtension::IsBackReleasedFor(*this)) {
    Close(true);
    GoHomeTab();
  }
}

TaskItem& TaskForm::Row(std::size_t index) {
  // Rows are made on demand and kept for later refills: index 4 with two rows present clones three
  // more.
  while (m_Items.size() <= index) {
    engine::SceneObject& row = task_item->Clone(m_Content.Get());
    row.GetTransform().SetLocalScale(1);
    m_Items.push_back(std::make_unique<TaskItem>(*this, row));
  }
  return *m_Items[index];
}

void TaskForm::InitTaskData() {
  TaskManager& manager = TaskManager::Instance();
  const TaskInfoData* latest = manager.LatestData();
  if (!latest) return;
  // The snapshot wins over the latest answer, so that the change between them can be animated;
  // before the first update there is none. It is copied, so later changes to the manager's records
  // do not reach what is drawn.
  data = manager.taskOldData ? *manager.taskOldData : *latest;

  const TaskBoxData& boxes = data->user_box_list;
  const int top = boxes.stage3.need_stars;
  const float width = slider_image->Object().GetTransform().Size().x;
  for (int i = 0; i < 3; ++i) {
    const int need = boxes.Stage(i).need_stars;
    m_StarTexts[static_cast<std::size_t>(i)]->SetText(std::to_string(need));
    if (i < 2) {
      // Places the marker along a bar centred on 0: with a width of 400 and a top of 60, a need of
      // 15 gives -100 and a need of 30 gives 0. The third marker keeps its place from the layout.
      const float x =
          (top > 0 ? static_cast<float>(need) / static_cast<float>(top) : 0.0f) * width - width / 2;
      m_StarTexts[static_cast<std::size_t>(i)]->Object().Parent()->GetTransform().SetLocalPosition(
          {x, kMarkerY});
    }
  }
  for (int i = 0; i < 3; ++i) m_Gifts[static_cast<std::size_t>(i)]->InitUI(i);
  // A bar move still running would overwrite the fill set on the next line.
  m_Bar.End();
  slider_image->SetFillAmount(Fraction(boxes.star_count, top));

  // Hiding all rows first keeps the surplus ones out of sight when the new list is shorter than
  // the last.
  for (const auto& item : m_Items) item->Hide();
  std::size_t row = 0;
  for (const TaskData& task : data->task_list) Row(row++).InitUI(task);
  for (const TaskData& task : data->have_done_task_list) Row(row++).InitUI(task);
  m_Content->GetTransform().SetAnchoredPosition({0, 0});
  showAnim = false;
}

void TaskForm::UpdateTaskData() {
  TaskManager& manager = TaskManager::Instance();
  TaskInfoData* latest = manager.LatestData();
  if (!latest) return;
  TaskDownTime(latest->remaining_time);
  // Taken before the requests go out, so that the time they need counts towards the wait before
  // the refill.
  const double updateTime = engine::Engine::Current().Time().realNow;

  int stars = 0;
  bool anyDone = false;
  for (const TaskData& task : latest->task_list) {
    if (task.task_status != TaskData::kDone) continue;
    stars += task.star_reward_number;
    anyDone = true;
  }
  if (anyDone) {
    showAnim = true;
    m_ScrollView->SetVertical(false);
    engine::Handle<engine::ScrollView> scroll = m_ScrollView;
    engine::DelayedCall(WhileOpen(), kScrollLockSeconds, [scroll] {
      if (scroll) scroll->SetVertical(true);
    }).SetRealTime();
    // The reload starts only after the collection is accepted. A refusal or a failed reload goes
    // to EndAnimation, since no refill will come to clear showAnim.
    manager.TaskSuccessRequest(WhileOpen().Bind([this, updateTime](bool accepted) {
      if (!accepted) {
        EndAnimation();
        return;
      }
      TaskManager::Instance().TaskRequest(
          WhileOpen().Bind([this, updateTime] { RefillAfterCollection(updateTime); }),
          WhileOpen().Bind([this] { EndAnimation(); }));
    }));
  }

  const engine::Vec2 target = GetStarFlyPostion();
  for (const TaskData& task : latest->task_list) {
    for (const auto& item : m_Items) {
      // Rows are matched by task id rather than by position, and each task animates one row at
      // most.
      if (item->taskID == task.task_id && item->oldData) {
        item->DoAnimator(task, target);
        break;
      }
    }
  }

  // Adds to the manager's own record, not to a copy, so the snapshot saved below includes these
  // stars. With 20 stars of 60 and 10 collected, the bar moves from its current fill to 0.5.
  latest->user_box_list.star_count += stars;
  const float end = Fraction(latest->user_box_list.star_count, latest->user_box_list.stage3.need_stars);
  // Ends an earlier move first, so that two moves never drive the same fill.
  m_Bar.End();
  engine::Image* bar = slider_image.Get();
  engine::ValueTo(
      m_Bar, [bar] { return bar->FillAmount(); }, [bar](float amount) { bar->SetFillAmount(amount); }, end,
      kBarSeconds)
      .SetEase(engine::Ease::Linear);
  manager.taskOldData = *latest;
}

void TaskForm::RefillAfterCollection(double updateTime) {
  TaskManager& manager = TaskManager::Instance();
  // InitTaskData prefers the snapshot, so it must be renewed before the refill, or the old state
  // would be drawn again.
  if (const TaskInfoData* latest = manager.LatestData()) manager.taskOldData = *latest;
  // An answer after 1.2 s leaves 1.8 s to wait; one after 3 s or more refills at once.
  const double waited = engine::Engine::Current().Time().realNow - updateTime;
  if (waited >= kRefillAfter) {
    InitTaskData();
    return;
  }
  engine::DelayedCall(WhileOpen(), static_cast<float>(kRefillAfter - waited), [this] {
    InitTaskData();
  }).SetRealTime();
}

void TaskForm::EndAnimation() {
  // A refused or lost collection must not keep the player on this tab.
  showAnim = false;
  m_ScrollView->SetVertical(true);
}

void TaskForm::TaskDownTime(std::int64_t seconds) {
  // Ends the pending tick before a new one is set, so a restart does not leave two countdowns
  // running.
  m_Countdown.End();
  time_text->SetText(DayCountdown(seconds));
  if (seconds > 0) {
    // Each tick passes on one second less, and the call that gets 0 asks for the new tasks.
    engine::DelayedCall(m_Countdown, 1, [this, seconds] { TaskDownTime(seconds - 1); }).SetRealTime();
    return;
  }
  // The chests take no taps until the answer has been drawn.
  canClick = false;
  TaskManager::Instance().TaskRequest(WhileOpen().Bind([this] {
    InitTaskData();
    canClick = true;
    const TaskInfoData* latest = TaskManager::Instance().LatestData();
    // No data counts as no time left, which leads to another try.
    const std::int64_t left = latest ? latest->remaining_time : 0;
    if (left > 0) {
      TaskDownTime(left);
    } else {
      // Still no new day: ask again in a second.
      time_text->SetText(DayCountdown(0));
      engine::DelayedCall(m_Countdown, 1, [this] { TaskDownTime(0); }).SetRealTime();
    }
  }));
}

engine::Vec2 TaskForm::GetStarFlyPostion() const {
  // The index picks one of three chests, so boxIndex() has to lie between 0 and 2.
  return m_Gifts[static_cast<std::size_t>(TaskManager::Instance().boxIndex())]->lightImagePos();
}

void TaskForm::GoHomeTab() {
  auto* home = dynamic_cast<ui::MainForm*>(ui::UIExtension::GetUIForm(
      framework::Framework::Get<framework::UIComponent>(), ui::UIFormId::MainForm));
  // The cast gives null when the lookup finds no form or one of another type; then no tab is
  // switched.
  if (home) home->GoHome();
}

}  // namespace activities
