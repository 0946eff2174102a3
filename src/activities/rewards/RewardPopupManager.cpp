#include "activities/rewards/RewardPopupManager.h"

#include <utility>

#include "core/Log.h"
#include "data/DataUserInfoManager.h"
#include "engine/tween/Tweening.h"
#include "framework/Framework.h"
#include "framework/reference/ReferencePool.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/home/CoinRewardParam.h"

namespace activities {
namespace {

/// The gold of an entry, which the coin popup credits as it opens.
core::Decimal GoldOf(const RewardParams& params) {
  core::Decimal gold;
  for (const data::RewardItem& reward : params.RewardItems) {
    if (reward.type == data::RewardItem::kGoldType) gold += reward.num;
  }
  return gold;
}

}  // namespace

void RewardPopupManager::AddRewardPopup(RewardPopupType type, std::vector<data::RewardItem> rewards,
                                        float autoCloseTime, std::function<void()> callback) {
  auto params = framework::ReferencePool::Acquire<RewardParams>();
  params->Type = type;
  params->RewardItems = std::move(rewards);
  params->AutoCloseTime = autoCloseTime;
  params->callback = std::move(callback);
  m_Queue.push_back(std::move(params));
  if (!m_Current) ShowNextPopup();
}

void RewardPopupManager::AddRewardPopup(RewardPopupType type, const data::RewardItem& reward,
                                        float autoCloseTime, std::function<void()> callback) {
  AddRewardPopup(type, std::vector<data::RewardItem>{reward}, autoCloseTime, std::move(callback));
}

void RewardPopupManager::ShowNextPopup() {
  while (!m_Current && !m_Queue.empty()) {
    std::shared_ptr<RewardParams> params = m_Queue.front();
    const std::optional<int> serialId = Open(params);
    if (!serialId) {
      // Nothing shows it, so nothing will close it: it ends here, and the queue goes on.
      m_Queue.pop_front();
      if (auto run = std::exchange(params->callback, nullptr)) run();
      continue;
    }
    m_Current = params;
    m_CurrentSerialId = *serialId;
    m_ParamsByForm[*serialId] = params;
    if (params->AutoCloseTime > 0) {
      engine::DelayedCall(m_WhileShown, params->AutoCloseTime, [this] { CloseRewardPopup(); }).SetRealTime();
    }
  }
}

std::optional<int> RewardPopupManager::Open(const std::shared_ptr<RewardParams>& params) {
  auto& ui = framework::Framework::Get<framework::UIComponent>();
  const int formId = static_cast<int>(params->Type);
  if (params->Type != RewardPopupType::GoldPopup) return ui::UIExtension::OpenUIForm(ui, formId, params);

  // The coin popup reads its own record, credits the gold as it opens and closes itself; its closing ends
  // the entry.
  const core::Decimal gold = GoldOf(*params);
  auto coinParam = ui::CoinRewardParam::Create(ui::CoinRewardParam::kActivityType, gold);
  const std::optional<int> serialId = ui::UIExtension::OpenUIForm(ui, formId, coinParam);
  if (!serialId) {
    core::Log::Warning("The coin popup did not open; {0} gold is credited without it.", gold.ToString());
    coinParam->credited = true;
    data::DataUserInfoManager::Instance().User().UpdateUserCoin(gold);
    return std::nullopt;
  }
  coinParam->callback = [manager = engine::Handle<RewardPopupManager>(*this), id = *serialId] {
    if (manager) manager->FinishPopup(id);
  };
  return serialId;
}

void RewardPopupManager::CloseRewardPopup() {
  if (!m_CurrentSerialId) return;
  const int serialId = *m_CurrentSerialId;
  // Also calls off a popup that is still loading; the coin popup ends its entry as it closes.
  framework::Framework::Get<framework::UIComponent>().CloseForm(serialId);
  FinishPopup(serialId);
}

void RewardPopupManager::FinishPopup(int serialId) {
  if (m_CurrentSerialId != serialId) return;
  m_WhileShown.End();
  m_CurrentSerialId.reset();
  m_ParamsByForm.erase(serialId);
  std::shared_ptr<RewardParams> params = std::exchange(m_Current, nullptr);
  if (!m_Queue.empty() && m_Queue.front() == params) m_Queue.pop_front();
  if (params) {
    if (auto run = std::exchange(params->callback, nullptr)) run();
  }
  // The params go back to the reference pool with this last hold.
  params.reset();
  ShowNextPopup();
}

}  // namespace activities
