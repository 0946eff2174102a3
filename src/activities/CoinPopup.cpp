/*
 * Passes the type and amount on unchanged to the reward form.
 */
#include "activities/CoinPopup.h"

#include "ui/home/CoinRewardPopupForm.h"

namespace activities {

void ShowCoinPopup(int type, const core::Decimal& amount) {
  ui::CoinRewardPopupForm::Show(type, amount);
}

}  // namespace activities
