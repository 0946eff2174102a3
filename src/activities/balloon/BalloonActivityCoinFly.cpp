/*
 * Turns the landing of this balloon's coins into a global gold update, and ignores landings whose
 * user data is something else.
 */
#include "activities/balloon/BalloonActivity.h"
#include "app/events/CoinFlyAfterEventArgs.h"
#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"

namespace activities {

void BalloonActivity::OnCoinFlyAfter(const app::CoinFlyAfterEventArgs& event) {
  if (event.userData != this) return;
  framework::Events().Fire(this, app::GlobalNotifyGoldUpdateEventArgs::Create(this));
}

}  // namespace activities
