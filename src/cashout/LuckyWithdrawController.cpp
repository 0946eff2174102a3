#include "cashout/LuckyWithdrawController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "app/events/GlobalNotifyCheckLuckyWithdrawEventArgs.h"
#include "app/events/LanguageChangeCompleteEventArgs.h"
#include "app/events/NotifyActivityBtnInitEventArgs.h"
#include "app/events/NotifyLuckWithdrawFormStateEventArgs.h"
#include "app/utility/OneRequest.h"
#include "app/utility/TimerUtility.h"
#include "app/utility/Tools.h"
#include "cashout/WithdrawEvents.h"
#include "cashout/WithdrawManager.h"
#include "core/Log.h"
#include "core/Record.h"
#include "data/AssetUtility.h"
#include "data/DataUserInfoManager.h"
#include "engine/layout/ObjectTemplate.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/FormLogic.h"
#include "framework/ui/UIComponent.h"
#include "services/AdMediationComponent.h"
#include "services/ReportComponent.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"
#include "ui/home/MainForm.h"

namespace cashout {
namespace {

constexpr int kEntryButtonPriority = 50;

framework::UIComponent& Forms() {
  return framework::Framework::Get<framework::UIComponent>();
}

std::string Localize(std::string_view key) {
  return framework::Framework::Get<framework::LocalizationComponent>().GetString(key);
}

/// Why an offer that says it is on can't be shown, or none.
std::optional<std::string> CheckOffer(const LuckyWithdrawData& data) {
  if (!data.is_pop_lucky_withdrawal) return std::nullopt;
  if (data.withdraw_config.empty()) return "the offer has no configuration";
  if (data.withdraw_config.front().level_infos.empty()) return "the offer has no tier";
  return std::nullopt;
}

/// The data of an accepted reply that reads; none, with a log line, for any other.
std::optional<LuckyWithdrawData> ReadOffer(const std::string& text) {
  const char* path = LuckyWithdrawController::kPath;
  try {
    auto reply = core::FromJsonText<LuckyWithdrawResultData>(text);
    if (reply.code != 0) {
      core::Log::Warning("{0} refused with code {1}: {2}", path, reply.code, reply.msg);
      return std::nullopt;
    }
    if (!reply.data) {
      core::Log::Error("{0} sent an unreadable reply: it has no data", path);
      return std::nullopt;
    }
    if (const auto fault = CheckOffer(*reply.data)) {
      core::Log::Error("{0} sent an unreadable reply: {1}", path, *fault);
      return std::nullopt;
    }
    return std::move(*reply.data);
  } catch (const std::exception& error) {
    core::Log::Error("{0} sent an unreadable reply: {1}", path, error.what());
    return std::nullopt;
  }
}

}  // namespace

LuckyWithdrawController::LuckyWithdrawController()
    : m_EntryBtnAssetPath(data::AssetUtility::GetUIItemAsset(kEntryButtonAsset)) {
  m_CountDownNextDayTimer = app::TimerUtility::CreateTimer(CountDownNextDayName);
  AddListeners();
}

void LuckyWithdrawController::AddListeners() {
  auto& events = framework::Events();
  m_Listeners.Hold(events.Subscribe<app::GlobalNotifyCheckLuckyWithdrawEventArgs>(
      [this](const app::GlobalNotifyCheckLuckyWithdrawEventArgs&) {
        RequestLuckyWithdrawData(kPlainCheck);
      }));
  m_Listeners.Hold(events.Subscribe<WithdrawOrderSubmitSuccessEventArgs>(
      [this](const WithdrawOrderSubmitSuccessEventArgs&) { OnWithdrawOrderSubmitSuccess(); }));
  m_Listeners.Hold(events.Subscribe<app::NotifyActivityBtnInitEventArgs>(
      [this](const app::NotifyActivityBtnInitEventArgs& event) {
        if (event.Sender().As<ui::MainForm>()) OnNotifyActivityBtnInit(event.ParentRect);
      }));
  m_Listeners.Hold(events.Subscribe<app::LanguageChangeCompleteEventArgs>(
      [this](const app::LanguageChangeCompleteEventArgs&) {
        if (LuckyWithdrawPopup* popup = GetFormLogic()) popup->InitUI();
        LocalizeEntryButton();
      }));
}

void LuckyWithdrawController::RequestLuckyWithdrawData(int adSpace, std::function<void(bool)> callback) {
  m_Request.End();
  m_RequestCallback = std::move(callback);
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  app::SendOneRequest<LuckyWithdrawDataRequest>(m_Request, {std::string(kPath), userId, adSpace},
                                                [this](const app::OneRequestResult& result) {
                                                  // The pipeline's retry form answers a transport failure.
                                                  if (result.delivered) OnReply(result.text);
                                                });
}

void LuckyWithdrawController::OnReply(const std::string& text) {
  std::optional<LuckyWithdrawData> offer = ReadOffer(text);
  if (!offer) {
    // The offer's state, its button and the callback stay as they were.
    CloseLuckyWithdrawForm();
    return;
  }

  LuckyWithdrawData& data = *offer;
  if (data.is_pop_lucky_withdrawal) {
    m_WithdrawConfig = std::move(data.withdraw_config);
    m_AdSpaceDone = std::move(data.ad_space_done);
    m_DownCount = data.remaining_time;
    m_WithdrawMethodId = data.payout_type;
    m_IsDoneAllAd = data.is_done_all_ad;
    m_IsCanTryWithdraw = data.is_false_withdrawal;
    // The offer's amount reaches an order only through the redeem, which makes it the player's choice.
    if (!m_IsTrigger) {
      m_LuckyWithdrawFormSerialId =
          ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::LuckyWithdrawForm, this);
    }
    CountDownToNextDay();
    if (LuckyWithdrawPopup* popup = GetFormLogic()) {
      popup->InitUI();
      popup->UpdateConditionState(m_AdSpaceDone ? &*m_AdSpaceDone : nullptr);
    }
  } else {
    CloseLuckyWithdrawForm();
  }
  ShowEntryButton(data.is_pop_lucky_withdrawal);
  m_IsTrigger = data.is_pop_lucky_withdrawal;
  if (m_RequestCallback) {
    const auto callback = std::move(m_RequestCallback);
    m_RequestCallback = nullptr;
    callback(true);
  }
}

void LuckyWithdrawController::OpenLuckyWithdrawForm() {
  if (!m_IsTrigger) return;
  m_LuckyWithdrawFormSerialId = ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::LuckyWithdrawForm, this);
}

void LuckyWithdrawController::CloseLuckyWithdrawForm() {
  if (m_LuckyWithdrawFormSerialId) {
    if (auto* forms = framework::Framework::Find<framework::UIComponent>())
      forms->CloseForm(*m_LuckyWithdrawFormSerialId);
    m_LuckyWithdrawFormSerialId.reset();
  }
  framework::Events().Fire(this, app::NotifyLuckWithdrawFormStateEventArgs::Create(false));
}

LuckyWithdrawPopup* LuckyWithdrawController::GetFormLogic() {
  if (!m_LuckyWithdrawFormSerialId) return nullptr;
  auto* forms = framework::Framework::Find<framework::UIComponent>();
  framework::FormLogic* form = forms ? forms->GetForm(*m_LuckyWithdrawFormSerialId) : nullptr;
  return form ? dynamic_cast<LuckyWithdrawPopup*>(form) : nullptr;
}

void LuckyWithdrawController::WatchConditionAd(int adSpace) {
  const auto token = m_AdRequest.Token();
  services::AdMediationComponent::Instance().ShowSubRewardAD(
      [this, token, adSpace](bool success, const std::optional<platform::AdInfo>& info) {
        if (!success || !token.IsAlive()) return;
        if (info) {
          if (auto* report = framework::Framework::Find<services::ReportComponent>())
            report->CreateADSReport(static_cast<services::ReportEventType>(adSpace), *info);
        }
        RequestLuckyWithdrawData(adSpace);
      });
}

void LuckyWithdrawController::BuildWithdrawOrder() {
  if (!m_IsTrigger || !m_IsDoneAllAd || m_WithdrawConfig.empty()) {
    app::Tools::ShowTipsPopupForm(Localize("Lucky_Tip"));
    return;
  }
  WithdrawManager::Instance().OpenLuckyWithdrawAccountForm(m_WithdrawMethodId, m_WithdrawConfig.front());
}

void LuckyWithdrawController::CountDownToNextDay() {
  if (m_IsCountDownRunning || m_DownCount <= 0) return;
  if (!m_CountDownNextDayTimer)
    m_CountDownNextDayTimer = app::TimerUtility::CreateTimer(CountDownNextDayName);
  m_CountDownNextDayTimer->StartTiming(
      m_DownCount, true, [this] { TimerOnCompleted(); }, [this](double seconds) { TimerOnUpdate(seconds); },
      false, true, true, 0, false, true);
  m_IsCountDownRunning = true;
}

void LuckyWithdrawController::TimerOnUpdate(double seconds) {
  if (LuckyWithdrawPopup* popup = GetFormLogic()) popup->UpdateCountDownText(seconds);
}

void LuckyWithdrawController::TimerOnCompleted() {
  ShowEntryButton(false);
  m_IsTrigger = false;
  m_IsCountDownRunning = false;
  CloseLuckyWithdrawForm();
}

void LuckyWithdrawController::OnWithdrawOrderSubmitSuccess() {
  RequestLuckyWithdrawData(kPlainCheck);
  m_IsCountDownRunning = false;
}

void LuckyWithdrawController::OnNotifyActivityBtnInit(engine::Handle<engine::SceneObject> parentRect) {
  if (!parentRect) return;
  m_EntryBtnParentRect = parentRect;
  if (m_EntryBtn && m_EntryBtn->Object().Parent() == parentRect.Get()) {
    ShowEntryButton(m_IsTrigger);
    return;
  }
  m_EntryBtnLoad.End();
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<engine::ObjectTemplate>(
      m_EntryBtnLoad, m_EntryBtnAssetPath, kEntryButtonPriority,
      [this](std::shared_ptr<const engine::ObjectTemplate> asset) {
        engine::SceneObject* parent = m_EntryBtnParentRect.Get();
        if (!parent) return;
        engine::SceneObject& instance = asset->Instantiate(parent);
        engine::Button* button = instance.TryGet<engine::Button>();
        if (!button) {
          core::Log::Error("{0} has no button", m_EntryBtnAssetPath);
          instance.Destroy();
          return;
        }
        m_EntryBtn = engine::Handle<engine::Button>(*button);
        m_EntryBtnLoad.Hold(button->OnClick([this] { OpenLuckyWithdrawForm(); }));
        LocalizeEntryButton();
        ShowEntryButton(m_IsTrigger);
      },
      [this](const std::string& message) {
        core::Log::Error("Load {0} asset failure. Error message: {1}.", m_EntryBtnAssetPath, message);
      });
}

void LuckyWithdrawController::LocalizeEntryButton() {
  engine::Button* button = m_EntryBtn.Get();
  if (!button) return;
  if (engine::SceneObject* label = button->Object().Find(kEntryButtonLabel)) {
    if (auto* text = label->TryGet<engine::Text>()) text->SetText(Localize("Lucky_Icon"));
  }
}

void LuckyWithdrawController::ShowEntryButton(bool isShown) {
  if (engine::Button* button = m_EntryBtn.Get()) button->Object().SetActive(isShown);
}

bool LuckyWithdrawController::IsConditionDone(const std::optional<std::vector<int>>& adSpaceDone,
                                              int adSpace) {
  if (!adSpaceDone) return false;
  for (const int done : *adSpaceDone) {
    if (done == adSpace) return true;
  }
  return false;
}

std::string LuckyWithdrawController::OfferAmountText(const std::vector<WithdrawTypeConfig>& config) {
  if (config.empty() || config.front().level_infos.empty()) return {};
  const WithdrawTypeConfig& offer = config.front();
  return offer.currency_type + offer.level_infos.front().amount.num.Normalized().ToString() + " " +
         (offer.currency_type == "$" ? "USD" : "");
}

std::string LuckyWithdrawController::FormatCountDown(double seconds) {
  const auto milliseconds = static_cast<long long>(std::llround(std::max(seconds, 0.0) * 1000));
  const long long whole = milliseconds / 1000;
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

void LuckyWithdrawController::Destroy() {
  m_Listeners.End();
  m_Request.End();
  m_AdRequest.End();
  m_EntryBtnLoad.End();
  m_RequestCallback = nullptr;
  if (app::TimerUtility* timer = m_CountDownNextDayTimer.Get()) timer->destory();
  Singleton::Destroy();
}

}  // namespace cashout
