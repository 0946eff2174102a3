#include "cashout/CashoutForms.h"

#include "cashout/InfoItem.h"
#include "cashout/LuckyWithdrawForm.h"
#include "cashout/SubmitSuccessPopupForm.h"
#include "cashout/WithDrawPolicyForm.h"
#include "cashout/WithdrawAccountForm.h"
#include "cashout/WithdrawCheckDropdown.h"
#include "cashout/WithdrawConfirmForm.h"
#include "cashout/WithdrawForm.h"
#include "cashout/WithdrawLevelToggleItem.h"
#include "cashout/WithdrawMethodToggleItem.h"
#include "cashout/WithdrawalsRecordForm.h"
#include "cashout/WithdrawalsRecordItem.h"
#include "engine/layout/ComponentRegistry.h"

namespace cashout {

void RegisterCashoutForms(engine::ComponentRegistry& registry) {
  registry.Add<WithdrawForm, WithDrawPolicyForm, WithdrawAccountForm, WithdrawConfirmForm,
               SubmitSuccessPopupForm, WithdrawalsRecordForm, LuckyWithdrawForm>();
  registry.Add<WithdrawLevelToggleItem, WithdrawMethodToggleItem, WithdrawCheckDropdown, InfoItem,
               WithdrawalsRecordItem>();
}

}  // namespace cashout
