#include "app/procedure/ProcedureMain.h"

#include <exception>
#include <string>

#include "app/UGF.h"
#include "app/boot/UIInitForm.h"
#include "app/events/GlobalNotifyCheckLuckyWithdrawEventArgs.h"
#include "app/events/NotifyRefreshAcrossDays.h"
#include "app/utility/TimerUtility.h"
#include "core/Culture.h"
#include "core/Log.h"
#include "data/AssetUtility.h"
#include "data/DRUIForm.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/layout/Templates.h"
#include "engine/scene/SceneObject.h"
#include "framework/data_table/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIEvents.h"
#include "net/WebScoketBroadcastEventArgs.h"
#include "ui/UGuiForm.h"
#include "ui/UIExtension.h"

namespace app {
namespace {

constexpr int kGoldPush = 1;
constexpr int kInviteBalancePush = 3;
constexpr int kLuckyWithdrawPush = 6;

}  // namespace

void ProcedureMain::OnEnter(framework::StateMachine& /*owner*/) {
  m_IsLoading = false;
  Listen<framework::FormOpened>([this](const framework::FormOpened& event) {
    // The home screen is opened with this procedure as user data and the game form without, so the
    // opening of the game form does not get past this check.
    if (event.userData != this) return;
    m_IsLoading = false;
    if (auto* form = dynamic_cast<ui::UGuiForm*>(event.form.Get())) m_mainForm = *form;
    OnFirstScreenOpened();
  });
  Listen<net::WebScoketBroadcastEventArgs>(
      [this](const net::WebScoketBroadcastEventArgs& event) { OnWebSocketPush(event); });
  m_CountDownNextDayTimer = TimerUtility::CreateTimer(kDayTimerName);
  m_IsCountDownNextDay = false;
}

void ProcedureMain::OnUpdate(framework::StateMachine& /*owner*/, float /*elapseSeconds*/,
                             float /*realElapseSeconds*/) {
  data::UserInfos& user = data::DataUserInfoManager::Instance().User();
  // The flag keeps the timer from being started again on each update. With ReMainingTime at 600
  // the first update starts it, and later ones pass by until OnCountDownNextDay clears the flag.
  if (!m_IsCountDownNextDay && user.ReMainingTime > 0) {
    if (!m_CountDownNextDayTimer) m_CountDownNextDayTimer = TimerUtility::CreateTimer(kDayTimerName);
    m_CountDownNextDayTimer->StartTiming(
        user.ReMainingTime, true, [this] { OnCountDownNextDay(); }, {},
        /*isRepeate=*/false, /*isIgnoreTimeScale=*/true, /*isDestory=*/true);
    m_IsCountDownNextDay = true;
  }
  OpenFirstScreen();
}

void ProcedureMain::OpenFirstScreen() {
  if (m_IsLoading) return;
  m_IsLoading = true;
  const data::UserInfos& user = data::DataUserInfoManager::Instance().User();
  if (!user.IsGuideDone(data::UserInfos::kFirstLevelGuide)) {
    OpenOrStandIn(static_cast<int>(ui::UIFormId::GameForm), false);
  } else if (!m_mainForm && !m_StandIn) {
    OpenOrStandIn(static_cast<int>(ui::UIFormId::MainForm), true);
  }
}

bool ProcedureMain::OpenOrStandIn(int uiFormId, bool withProcedure) {
  if (ui::UIExtension::HasUIFormLayout(uiFormId)) {
    ui::UIExtension::OpenUIForm(UGF::UI(), uiFormId,
                                withProcedure ? framework::UserData(this) : framework::UserData());
    return true;
  }
  if (!m_StandIn) {
    m_StandIn = engine::Engine::Current().GetTemplates().Load(kStandInScene)->Instantiate();
    OnFirstScreenOpened();
  }
  return false;
}

void ProcedureMain::OnFirstScreenOpened() {
  boot::UIInitForm* view = boot::UIInitForm::Instance();
  if (!view) return;
  view->StartSimulateProgress(1, [] {
    // Looked up again, because the view found above may be gone by the time the progress ends.
    if (boot::UIInitForm* loading = boot::UIInitForm::Instance()) {
      loading->StopSimulateProgress();
      loading->OpenLoadingForm(false);
    }
  });
}

void ProcedureMain::OnCountDownNextDay() {
  // Zeroed before the event fires: left as it was, the old value would start the same countdown
  // again on the next update, and zeroing later could wipe a new value set by a listener.
  data::DataUserInfoManager::Instance().User().ReMainingTime = 0;
  m_IsCountDownNextDay = false;
  if (m_CountDownNextDayTimer) m_CountDownNextDayTimer->pauseTimer();
  UGF::Event().Fire(this, NotifyRefreshAcrossDays::Create(this));
}

void ProcedureMain::OnWebSocketPush(const net::WebScoketBroadcastEventArgs& event) {
  if (!event.extraParams || !event.extraParams->IsObject()) return;
  const core::Json& params = *event.extraParams;
  data::UserInfos& user = data::DataUserInfoManager::Instance().User();
  switch (event.notify_type) {
    case kGoldPush: {
      const core::Json* amount = params.Find("award_amount");
      if (!amount || !amount->IsNumber()) return;
      try {
        // An amount of 15 is credited, -5 is skipped below, and a number with a fraction such as
        // 2.5 is expected to throw here and be logged by the catch block.
        const int gold = amount->AsInt();
        // A notice tells of a credit that the backend has made; it never takes gold away.
        if (gold < 0) {
          core::Log::Warning("A gold push with a negative amount is skipped: {0}", gold);
          return;
        }
        user.UpdateUserCoin(core::Decimal(gold));
      } catch (const std::exception& error) {
        core::Log::Warning("A gold push with an amount that is no whole number is skipped: {0}",
                           error.what());
      }
      break;
    }
    case kInviteBalancePush: {
      const core::Json* banknote = params.Find("banknote");
      if (!banknote) return;
      // A JSON number is turned into its text, so 1.5 and "1.5" go through the same parser. Text
      // that does not parse becomes zero, which passes the check for negative amounts.
      const std::string text = banknote->IsString() ? banknote->AsString() : banknote->Dump();
      // The backend writes its amounts with a '.' whatever the player's language: read them so everywhere.
      const core::Decimal credit = core::Culture::Invariant().ParseDecimal(text).value_or(core::Decimal());
      if (credit < core::Decimal()) {
        core::Log::Warning("An invitation balance push with a negative amount is skipped: {0}", text);
        return;
      }
      user.UpdateInviteWithdrawAmount(credit);
      break;
    }
    case kLuckyWithdrawPush: {
      const core::Json* display = params.Find("is_display");
      if (!display || !display->IsBool()) return;
      UGF::Event().Fire(this, GlobalNotifyCheckLuckyWithdrawEventArgs::Create(display->AsBool()));
      break;
    }
    default: break;
  }
}

void ProcedureMain::OnLeave(framework::StateMachine& /*owner*/, bool /*isShutdown*/) {
  // The home screen may be closed already or never have been opened, as when the game form came
  // first, so the handle is tested before the form is asked.
  if (m_mainForm && m_mainForm->IsOpen()) ui::UIExtension::CloseUIForm(UGF::UI(), *m_mainForm);
  m_mainForm = {};
}

}  // namespace app
