// The lucky offer: a timed cash-out that the backend grants. The controller asks for its state, shows an
// entry button in the home screen's activity column while it is on, opens the offer's popup when a new
// one comes in, keeps its countdown, and on redeem enters the cash-out road at the account form with the
// offer as the order. Anyone asks for a check by firing GlobalNotifyCheckLuckyWithdrawEventArgs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Singleton.h"
#include "cashout/LuckyWithdrawRecords.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Lifetime.h"
#include "engine/ui/Button.h"

namespace app {
class TimerUtility;
}

namespace cashout {

/// What the controller tells the offer's popup; the popup's form logic implements it.
class LuckyWithdrawPopup {
 public:
  /// Fills the popup from the controller's offer.
  virtual void InitUI() = 0;
  /// Marks the conditions met; nothing changes without a list.
  virtual void UpdateConditionState(const std::vector<int>* adSpaceDone) = 0;
  /// Shows the seconds left.
  virtual void UpdateCountDownText(double seconds) = 0;

 protected:
  ~LuckyWithdrawPopup() = default;
};

class LuckyWithdrawController final : public app::Singleton<LuckyWithdrawController> {
 public:
  static constexpr const char* kPath = "withdrawal/lucky";
  static constexpr const char* CountDownNextDayName = "LuckyWithdrawCountDown";
  static constexpr const char* kEntryButtonAsset = "lucky_withdraw_btn";
  static constexpr const char* kEntryButtonLabel = "luck_withdraw_text";
  /// The ad space of a plain check, and the two advertisement conditions.
  static constexpr int kPlainCheck = -1;
  static constexpr int kSecondCondition = 1008;
  static constexpr int kThirdCondition = 1009;

  /// Whether the offer is on, as the login said.
  void SetState(bool isTrigger) { m_IsTrigger = isTrigger; }
  /// An offer is on.
  bool IsTrigger() const { return m_IsTrigger; }
  /// The last reply asked for the second description.
  bool IsCanTryWithdraw() const { return m_IsCanTryWithdraw; }
  bool IsDoneAllAd() const { return m_IsDoneAllAd; }

  /// Asks for the offer; `adSpace` is kPlainCheck or the condition just watched. A reply that says on
  /// stores the offer, opens the popup when the offer is new and starts the countdown; one that says off
  /// closes the popup. An unreadable or refused reply only closes the popup. The latest request alone
  /// counts; `callback` hears true once a reply was taken.
  void RequestLuckyWithdrawData(int adSpace, std::function<void(bool)> callback = {});
  /// Opens the popup while an offer is on.
  void OpenLuckyWithdrawForm();
  /// Closes the popup when one is open; always tells the level screen it is gone.
  void CloseLuckyWithdrawForm();
  /// Shows a rewarded advertisement for condition `adSpace`; once watched, reports it and asks again with
  /// that ad space. A failed advertisement changes nothing.
  void WatchConditionAd(int adSpace);
  /// The redeem: once every condition is met, the offer becomes the order of the gold and the account
  /// form opens over the popup; before, a toast says what is missing.
  void BuildWithdrawOrder();

  const std::vector<WithdrawTypeConfig>& GetWithdrawConfig() const { return m_WithdrawConfig; }
  int GetPayoutType() const { return m_WithdrawMethodId; }
  const std::optional<std::vector<int>>& GetAdSpaceDone() const { return m_AdSpaceDone; }
  /// The seconds the last reply gave the offer.
  int DownCount() const { return m_DownCount; }
  bool IsCountDownRunning() const { return m_IsCountDownRunning; }

  /// Whether a condition is in the list of those met.
  static bool IsConditionDone(const std::optional<std::vector<int>>& adSpaceDone, int adSpace);
  /// The offer's amount: the first entry's currency, its first tier's amount, and " USD" for "$" (a bare
  /// space for any other currency); empty without a tier.
  static std::string OfferAmountText(const std::vector<WithdrawTypeConfig>& config);
  /// "hh:mm:ss" of the seconds left, to the nearest millisecond; whole days are not shown.
  static std::string FormatCountDown(double seconds);

  void Destroy() override;

 private:
  friend class app::Singleton<LuckyWithdrawController>;
  LuckyWithdrawController();

  void AddListeners();
  void OnReply(const std::string& text);
  void CountDownToNextDay();
  void TimerOnUpdate(double seconds);
  void TimerOnCompleted();
  void OnWithdrawOrderSubmitSuccess();
  void OnNotifyActivityBtnInit(engine::Handle<engine::SceneObject> parentRect);
  void LocalizeEntryButton();
  void ShowEntryButton(bool isShown);
  LuckyWithdrawPopup* GetFormLogic();

  bool m_IsTrigger = false;
  bool m_IsCanTryWithdraw = false;
  std::vector<WithdrawTypeConfig> m_WithdrawConfig;
  int m_DownCount = 0;
  int m_WithdrawMethodId = 0;
  bool m_IsDoneAllAd = false;
  std::optional<std::vector<int>> m_AdSpaceDone;

  engine::Lifetime m_Listeners;
  engine::Lifetime m_Request;
  std::function<void(bool)> m_RequestCallback;
  engine::Lifetime m_AdRequest;
  std::optional<int> m_LuckyWithdrawFormSerialId;

  bool m_IsCountDownRunning = false;
  engine::Handle<app::TimerUtility> m_CountDownNextDayTimer;
  engine::Handle<engine::Button> m_EntryBtn;
  engine::Handle<engine::SceneObject> m_EntryBtnParentRect;
  engine::Lifetime m_EntryBtnLoad;
  std::string m_EntryBtnAssetPath;
};

}  // namespace cashout
