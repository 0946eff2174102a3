/*
 * Shows the rewards handed over as user data, one group for each known kind, and closes after
 * three seconds. OnInit finds the groups and notes the row's spacing; OnOpen starts from hidden
 * groups on each opening, since the form keeps what the last one showed.
 */
#include "activities/tasks/TaskRewardPopupForm.h"

#include <vector>

#include "core/Format.h"
#include "data/RewardItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"

namespace activities {

void TaskRewardPopupForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  m_Panel = Object().At("panel");
  git = Object().Get<engine::RowLayout>("panel/git");
  gift_tips = Object().At("panel/git/gift_tips");
  gift_gold = Object().At("panel/git/gift_gold");
  gift_upset = Object().At("panel/git/gift_upset");
  // Noted before OnOpen overwrites it, so that an opening with one reward can return to the
  // spacing of the layout.
  m_LaidOutSpacing = git->Spacing();
}

void TaskRewardPopupForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  PopIn(*m_Panel);

  gift_tips->SetActive(false);
  gift_gold->SetActive(false);
  gift_upset->SetActive(false);
  // Null when the user data holds no such list; the popup then shows no group but still closes by
  // itself.
  const auto* rewards = userData.As<std::vector<data::RewardItem>>();
  const std::size_t count = rewards ? rewards->size() : 0;
  if (rewards) {
    for (const data::RewardItem& reward : *rewards) {
      engine::SceneObject* group = reward.id == data::RewardItem::kGoldId          ? gift_gold.Get()
                                   : reward.id == data::RewardItem::kHintPropId    ? gift_tips.Get()
                                   : reward.id == data::RewardItem::kShufflePropId ? gift_upset.Get()
                                                                                   : nullptr;
      // A reward whose id has no group is passed over.
      if (!group) continue;
      group->SetActive(true);
      group->Get<engine::Text>("num").SetText(core::ToText(reward.num, "N0"));
      // A pop still running from an earlier opening would fight with the scale set next.
      engine::KillTweensOf(*group, true);
      group->GetTransform().SetLocalScale(0.8f);
      engine::Sequence pop = engine::NewSequence(*group);
      // The steps play one after the other: from 0.8 up to 1.3 and back to 1.
      pop.Append(engine::ScaleTo(*group, 1.3f, kPopSeconds)).Append(engine::ScaleTo(*group, 1, kPopSeconds));
    }
  }
  git->SetSpacing(count == 2 ? kTwoSpacing : count == 3 ? kThreeSpacing : m_LaidOutSpacing);
  // Tied to the time the form is open, so closing it earlier drops this call.
  engine::DelayedCall(WhileOpen(), kCloseAfter, [this] { Close(true); }).SetRealTime();
}

}  // namespace activities
