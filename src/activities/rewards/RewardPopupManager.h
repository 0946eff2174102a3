// Shows reward popups one after the other: each waits in the queue until the one before it has closed,
// by its button or its timer.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "activities/rewards/RewardParams.h"
#include "app/SceneSingleton.h"
#include "engine/task/Lifetime.h"

namespace activities {

class RewardPopupManager final : public app::SceneSingleton<RewardPopupManager> {
 public:
  /// Queues the popup, and shows it at once when none is shown.
  void AddRewardPopup(RewardPopupType type, std::vector<data::RewardItem> rewards, float autoCloseTime = 0,
                      std::function<void()> callback = {});
  void AddRewardPopup(RewardPopupType type, const data::RewardItem& reward, float autoCloseTime = 0,
                      std::function<void()> callback = {});

  /// Closes the popup shown now, runs its callback and shows the next one.
  void CloseRewardPopup();

  /// The entry shown now, or null.
  const RewardParams* Current() const { return m_Current.get(); }
  /// The entries waiting, the one shown now included.
  std::size_t QueuedCount() const { return m_Queue.size(); }

 private:
  void ShowNextPopup();
  /// Opens the entry's form and answers its serial id, or none when it did not open.
  std::optional<int> Open(const std::shared_ptr<RewardParams>& params);
  /// Ends the entry of that form, once, and goes on to the next.
  void FinishPopup(int serialId);

  std::deque<std::shared_ptr<RewardParams>> m_Queue;
  std::shared_ptr<RewardParams> m_Current;
  std::optional<int> m_CurrentSerialId;
  std::map<int, std::shared_ptr<RewardParams>> m_ParamsByForm;
  /// Holds the auto-close timer of the popup shown now.
  engine::Lifetime m_WhileShown;
};

}  // namespace activities
