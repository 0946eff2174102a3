// The home screen's way into the lucky offer, beside the entry button that the offer puts in the activity
// column itself.
#include "cashout/LuckyWithdrawController.h"
#include "ui/home/MainForm.h"

namespace ui {

void MainForm::OnClickOpenLuckyWithdraw() {
  cashout::LuckyWithdrawController::Instance().OpenLuckyWithdrawForm();
}

}  // namespace ui
