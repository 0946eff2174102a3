/*
 * Spreads a list of rewards over slots that already exist in the layout, instead of creating rows.
 * OnInit gathers the slots in child order, and OnOpen fills or hides each one, so nothing remains
 * from an earlier opening. The user data has to be a vector of reward items; with anything else
 * all slots are hidden.
 */
#include "activities/rewards/RewardPopForm.h"

#include "activities/rewards/RewardPopItem.h"
#include "core/Format.h"
#include "data/DataUserInfoManager.h"
#include "data/RewardItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Text.h"

namespace activities {

void RewardPopForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  m_Panel = Object().Find("panel");
  m_Reward = Object().Find("reward");
  for (const auto& child : Object().At("reward").Children()) {
    // Children without the slot component are passed over, so they do not use up a reward's index.
    if (auto* item = child->TryGet<RewardPopItem>()) m_Items.emplace_back(item);
  }
  m_GoldNum = Object().Get<engine::Text>("top/gold/text_gold_num");
}

void RewardPopForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // The panel and the slots over it grow in together.
  if (m_Panel) PopIn(*m_Panel);
  if (m_Reward) PopIn(*m_Reward);
  m_GoldNum->SetText(core::ToText(data::DataUserInfoManager::Instance().User().GoldRewards.num, "N0"));
  const auto* rewards = userData.As<std::vector<data::RewardItem>>();
  const std::size_t count = rewards ? rewards->size() : 0;
  for (std::size_t index = 0; index < m_Items.size(); ++index) {
    RewardPopItem* item = m_Items[index].Get();
    if (!item) continue;
    // With five slots and three rewards, slots 0 to 2 are filled and slots 3 and 4 are hidden.
    if (index < count) {
      item->ShowReward((*rewards)[index]);
    } else {
      item->Object().SetActive(false);
    }
  }
  engine::DelayedCall(WhileOpen(), kCloseAfter, [this] { Close(true); }).SetRealTime();
}

}  // namespace activities
