/*
 * Shows one chest, tells its contents in a short tip and pays them out when an openable chest is
 * tapped. InitUI has to run first: it takes the status and the reward list from the manager's
 * latest answer, and Click then decides by them. Opening reports to the backend, marks both the
 * stored answer and the item as opened, and then shows and credits the rewards. The tip runs on a
 * timer of its own, so that showing it again restarts only that.
 */
#include "activities/tasks/TaskGiftItem.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "activities/tasks/TaskForm.h"
#include "activities/tasks/TaskManager.h"
#include "data/DataUserInfoManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Framework.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace activities {

TaskGiftItem::TaskGiftItem(TaskForm& form, engine::SceneObject& gift)
    : m_Form(form),
      m_Gift(gift),
      m_Closed(gift.At("1")),
      m_Opened(gift.At("2")),
      m_Glow(gift.At("eff")),
      m_Tips(gift.At("tips")),
      m_TipBackground(gift.Get<engine::Image>("tips/Image")),
      m_Lines{TipRewardItem(gift.At("tips/gift_item")), TipRewardItem(gift.At("tips/gift_item (1)"))} {
  // The handler captures this, so the item has to stay at the same address for as long as m_Life
  // holds the subscription.
  m_Life.Hold(gift.Get<engine::Button>().OnClick([this] { Click(); }));
}

void TaskGiftItem::InitUI(int index) {
  boxIndex = index;
  m_TipTimer.End();
  m_Tips->SetActive(false);
  TaskInfoData* latest = TaskManager::Instance().LatestData();
  // Before the first accepted answer only the tip is put away; the chest keeps its look, and
  // rewardList stays as it was.
  if (!latest) return;
  TaskBoxItemData& stage = latest->user_box_list.Stage(index);
  // This points into the manager's stored answer instead of at a copy, so the reordering further
  // down changes the stored list too.
  rewardList = &stage.reward;
  rewardState = stage.status;

  const bool opened = rewardState >= TaskBoxItemData::kOpened;
  m_Glow->SetActive(!opened);
  m_Opened->SetActive(opened);
  m_Closed->SetActive(!opened);
  if (!opened) {
    // The animation names count from 1: chest 0 plays "xglow_1" while openable and "xglow_1_light"
    // while locked.
    const std::string name = rewardState == TaskBoxItemData::kOpenable
                                 ? fmt::format("xglow_{0}", index + 1)
                                 : fmt::format("xglow_{0}_light", index + 1);
    auto& glow = m_Glow->Get<engine::SkeletonAnimation>();
    // A skeleton without that animation keeps what it is playing.
    if (glow.HasAnimation(name)) glow.SetAnimation(0, name, true);
  }

  std::vector<data::RewardItem>& rewards = *rewardList;
  engine::Transform& tip = m_TipBackground->Object().GetTransform();
  if (rewards.size() >= 2) {
    // The tip has two lines, so a third reward would not be shown. Two rewards get the width 360
    // and stand at x -70 and 70; a single one gets 220 and stands at 0.
    tip.SetSize({kTipWidths[1], tip.Size().y});
    m_Lines[0].SetRewardInfo(rewards[0], -kSecondLineX);
    m_Lines[1].SetRewardInfo(rewards[1], kSecondLineX);
    // Later fills show the gold on the left.
    if (rewards[1].type == data::RewardItem::kGoldType)
      std::rotate(rewards.begin(), rewards.begin() + 1, rewards.begin() + 2);
  } else if (rewards.size() == 1) {
    tip.SetSize({kTipWidths[0], tip.Size().y});
    m_Lines[0].SetRewardInfo(rewards[0], 0);
    // An earlier fill with two rewards may have left the second line showing.
    m_Lines[1].Hide();
  }
}

engine::Vec2 TaskGiftItem::lightImagePos() const {
  return m_Glow->GetTransform().WorldPosition();
}

void TaskGiftItem::Click() {
  if (!m_Form.IsOpen() || !m_Form.canClick) return;
  // A locked chest only tells what it holds, an openable one is opened, and an opened one ignores
  // the tap.
  if (rewardState == TaskBoxItemData::kLocked) {
    m_Form.PlayUISound(TaskForm::kClickSound);
    ShowTip();
  } else if (rewardState == TaskBoxItemData::kOpenable && rewardList) {
    m_Form.PlayUISound(TaskForm::kClickSound);
    TaskManager& manager = TaskManager::Instance();
    manager.TaskRewardRequest(boxIndex);
    // The stored answer is changed as well, so that a later InitUI from it shows the chest opened
    // and HaveDoneTaskOrReward stops counting it.
    if (TaskInfoData* latest = manager.LatestData())
      latest->user_box_list.Stage(boxIndex).status = TaskBoxItemData::kOpened;
    rewardState = TaskBoxItemData::kOpened;
    m_Glow->SetActive(false);
    m_Opened->SetActive(true);
    m_Closed->SetActive(false);
    engine::KillTweensOf(*m_Opened, true);
    m_Opened->GetTransform().SetLocalScale(0.6f);
    engine::ScaleTo(*m_Opened, 1, 0.35f).SetEase(engine::Ease::OutBack);
    // The popup and the credit both work from this one copy, whatever happens to the stored list
    // meanwhile.
    const std::vector<data::RewardItem> rewards = *rewardList;
    ui::UIExtension::OpenUIForm(framework::Framework::Get<framework::UIComponent>(),
                                ui::UIFormId::TaskRewardPopupForm, rewards);
    // The chest credits at once; its report's reply is not waited for.
    data::DataUserInfoManager::Instance().User().AddUserRewardInfo(rewards);
    m_Form.PlayUISound(kOpenSound);
    // This has to follow the status change above, or the dot would still count this chest.
    manager.RefreshHomeTaskRed();
  }
}

void TaskGiftItem::ShowTip() {
  // Without this, the hide call of an earlier tap would cut the new tip short: after taps at 0 and
  // 0.8 seconds the tip would vanish at 1.0 instead of 1.8.
  m_TipTimer.End();
  m_Tips->SetActive(true);
  engine::KillTweensOf(*m_Tips, true);
  m_Tips->GetTransform().SetLocalScale(0.7f);
  engine::ScaleTo(*m_Tips, 1, 0.2f).SetEase(engine::Ease::OutBack);
  // The delayed call captures a handle of its own and checks it, so it needs neither this item nor
  // a tip that still exists.
  engine::Handle<engine::SceneObject> tips = m_Tips;
  engine::DelayedCall(m_TipTimer, kTipSeconds, [tips] {
    if (tips) tips->SetActive(false);
  }).SetRealTime();
}

}  // namespace activities
