/*
 * Sets the heavier receive label and passes the landing of flown coins on as a gold update.
 */
#include "activities/bigreward/BigRewardForm.h"
#include "activities/bigreward/MultipleItem.h"
#include "app/events/CoinFlyAfterEventArgs.h"
#include "app/events/GlobalNotifyGoldUpdateEventArgs.h"
#include "core/Format.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"

namespace activities {

// OnOpen writes the same text without the weight, so this holds only when called after it, and for
// that opening.
void BigRewardForm::SetReceiveLabelWeighted() {
  text_btn_name->SetText(core::Format("<font-weight='500'>{0}</font-weight>", Localize("Turntable.Receive")));
}

void BigRewardForm::OnRewardPopupClose() {}

void BigRewardForm::OnCoinFlyAfter(const app::CoinFlyAfterEventArgs&) {
  framework::Events().Fire(this, app::GlobalNotifyGoldUpdateEventArgs::Create(this));
}

void MultipleItem::Refresh() {}

}  // namespace activities
