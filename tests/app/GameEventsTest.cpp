/*
 * Checks what the event system relies on in the game's event argument classes: an id that no other
 * class shares, so that a subscriber gets only the events it asked for, and a Clear that empties
 * an object before it is used again. The events are created and cleared directly, without being
 * fired.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/events/BigRewardEventArgs.h"
#include "app/events/CheckGuideFinishEventArgs.h"
#include "app/events/ClickBoxEventArgs.h"
#include "app/events/CoinFlyAfterEventArgs.h"
#include "app/events/GameDispelEventArgs.h"
#include "app/events/GameLoadSuccessEventArgs.h"
#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "app/events/LanguageChangeCompleteEventArgs.h"
#include "app/events/MainFormUpdateEventArgs.h"
#include "app/events/NotifyActiveEntryBtnInMainForm.h"
#include "app/events/NotifyActivityBtnInitEventArgs.h"
#include "app/events/NotifyRefershDailyDataEventArgs.h"
#include "app/events/NotifyRefreshAcrossDays.h"
#include "app/events/NotifyRefreshSettingUIEventArgs.h"
#include "app/events/NotifyUpdateInviteAmountEventArgs.h"
#include "app/events/NotifyUpdateTaskUserInfoEventArgs.h"
#include "app/events/NotifyUpdateUserInfoEventArgs.h"
#include "app/events/WithDrawGuideEndEventArgs.h"
#include "app/events/WithdrawFormRefreshUIEventArgs.h"

namespace app {
namespace {

// A set keeps equal values once, so two classes with the same id would leave fewer than 19
// entries. A new event class needs its line in the list and a higher number below.
TEST(GameEvents, EachClassHasAnIdOfItsOwn) {
  const std::set<int> ids{BigRewardEventArgs::EventId(),
                          CheckGuideFinishEventArgs::EventId(),
                          ClickBoxEventArgs::EventId(),
                          CoinFlyAfterEventArgs::EventId(),
                          GameDispelEventArgs::EventId(),
                          GameLoadSuccessEventArgs::EventId(),
                          GlobalNotifyGoldUpdateEventArgs::EventId(),
                          LanguageChangeCompleteEventArgs::EventId(),
                          MainFormUpdateEventArgs::EventId(),
                          NotifyActiveEntryBtnInMainForm::EventId(),
                          NotifyActivityBtnInitEventArgs::EventId(),
                          NotifyRefershDailyDataEventArgs::EventId(),
                          NotifyRefreshAcrossDays::EventId(),
                          NotifyRefreshSettingUIEventArgs::EventId(),
                          NotifyUpdateInviteAmountEventArgs::EventId(),
                          NotifyUpdateTaskUserInfoEventArgs::EventId(),
                          NotifyUpdateUserInfoEventArgs::EventId(),
                          WithDrawGuideEndEventArgs::EventId(),
                          WithdrawFormRefreshUIEventArgs::EventId()};
  EXPECT_EQ(ids.size(), 19u);
}

// A reused object that kept its payload would hand an earlier event's data to the next receiver,
// and would keep alive whatever that payload holds.
TEST(GameEvents, APooledEventComesBackWithoutItsPayload) {
  auto event = GlobalNotifyGoldUpdateEventArgs::Create(std::string("player"));
  // Given a value other than 0 so that the reset by Clear can be seen.
  event->SerialId = 3;
  event->Clear();
  EXPECT_EQ(event->SerialId, 0);
  EXPECT_FALSE(event->userData);
  // Creating the event with a null parent is allowed and leaves its ParentRect empty.
  auto column = NotifyActivityBtnInitEventArgs::Create(nullptr);
  EXPECT_FALSE(column->ParentRect);
}

}  // namespace
}  // namespace app
