#include "cashout/LuckyWithdrawController.h"

#include "app/utility/TimerUtility.h"

namespace cashout {

LuckyWithdrawController::LuckyWithdrawController() = default;

void LuckyWithdrawController::RequestLuckyWithdrawData(int /*adSpace*/, std::function<void(bool)> callback) {
  m_RequestCallback = std::move(callback);
}

void LuckyWithdrawController::OpenLuckyWithdrawForm() {}
void LuckyWithdrawController::CloseLuckyWithdrawForm() {}
void LuckyWithdrawController::WatchConditionAd(int /*adSpace*/) {}
void LuckyWithdrawController::BuildWithdrawOrder() {}

bool LuckyWithdrawController::IsConditionDone(const std::optional<std::vector<int>>& adSpaceDone,
                                              int adSpace) {
  if (!adSpaceDone) return false;
  for (const int done : *adSpaceDone) {
    if (done == adSpace) return true;
  }
  return false;
}

std::string LuckyWithdrawController::OfferAmountText(const std::vector<WithdrawTypeConfig>& /*config*/) {
  return {};
}

std::string LuckyWithdrawController::FormatCountDown(double /*seconds*/) {
  return {};
}

void LuckyWithdrawController::Destroy() {
  m_Listeners.End();
  m_Request.End();
  m_AdRequest.End();
  m_EntryBtnLoad.End();
  Singleton::Destroy();
}

}  // namespace cashout
