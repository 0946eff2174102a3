#include "activities/CoinPopup.h"

#if __has_include("ui/home/CoinRewardPopupForm.h")
#include "ui/home/CoinRewardPopupForm.h"
#else
#include "data/DataUserInfoManager.h"
#endif

namespace activities {

void ShowCoinPopup(int type, const core::Decimal& amount) {
#if __has_include("ui/home/CoinRewardPopupForm.h")
  ui::CoinRewardPopupForm::Show(type, amount);
#else
  // Until the home screen's popup is part of the build, the grant is credited without it.
  static_cast<void>(type);
  data::DataUserInfoManager::Instance().User().UpdateUserCoin(amount);
#endif
}

}  // namespace activities
