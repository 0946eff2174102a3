#include "cashout/LuckyWithdrawController.h"

#include <algorithm>
#include <cmath>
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
#include "net/ReadReply.h"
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
  auto reply = net::ReadReply<LuckyWithdrawResultData>(path, text);
  if (!reply) return std::nullopt;
  if (reply->code != 0) {
    core::Log::Warning("{0} refused with code {1}: {2}", path, reply->code, reply->msg);
    return std::nullopt;
  }
  if (!reply->data) {
    core::Log::Error("{0} sent an unreadable reply: it has no data", path);
    return std::nullopt;
  }
  if (const auto fault = CheckOffer(*reply->data)) {
    core::Log::Error("{0} sent an unreadable reply: {1}", path, *fault);
    return std::nullopt;
  }
  return std::move(*reply->data);
}

}  // namespace

LuckyWithdrawController::LuckyWithdrawController()
    : _entryBtnAssetPath(data::AssetUtility::GetUIItemAsset(kEntryButtonAsset)) {
  _countDownNextDayTimer = app::TimerUtility::CreateTimer(CountDownNextDayName);
  AddListeners();
}

void LuckyWithdrawController::AddListeners() {
  auto& events = framework::Events();
  m_Listeners.Hold(events.Subscribe<app::GlobalNotifyCheckLuckyWithdrawEventArgs>(
      [this](const app::GlobalNotifyCheckLuckyWithdrawEventArgs&) { OnCheckLuckyWithdrawEvent(); }));
  m_Listeners.Hold(events.Subscribe<WithdrawOrderSubmitSuccessEventArgs>(
      [this](const WithdrawOrderSubmitSuccessEventArgs&) { OnWithdrawOrderSubmitSuccess(); }));
  m_Listeners.Hold(events.Subscribe<app::NotifyActivityBtnInitEventArgs>(
      [this](const app::NotifyActivityBtnInitEventArgs& event) {
        if (event.Sender().As<ui::MainForm>()) OnNotifyActivityBtnInit(event.ParentRect);
      }));
  m_Listeners.Hold(events.Subscribe<app::LanguageChangeCompleteEventArgs>(
      [this](const app::LanguageChangeCompleteEventArgs&) { OnLanguageChange(); }));
}

void LuckyWithdrawController::OnCheckLuckyWithdrawEvent() {
  RequestLuckyWithdrawData(kPlainCheck);
}

void LuckyWithdrawController::OnLanguageChange() {
  if (LuckyWithdrawPopup* popup = GetFormLogic()) popup->InitUI();
  LocalizeEntryButton();
}

void LuckyWithdrawController::RequestLuckyWithdrawData(int adSpace, std::function<void(bool)> callback) {
  _luckyWithdrawDataRequest.End();
  _luckyWithdrawDataRequestCallback = std::move(callback);
  const int userId = data::DataUserInfoManager::Instance().User().UserID;
  app::SendOneRequest<LuckyWithdrawDataRequest>(_luckyWithdrawDataRequest,
                                                {std::string(kPath), userId, adSpace},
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
    _withdrawConfig = std::move(data.withdraw_config);
    ad_space_done = std::move(data.ad_space_done);
    _downCount = data.remaining_time;
    _withdrawMethodId = data.payout_type;
    _isDoneAllAd = data.is_done_all_ad;
    m_IsCanTryWithdraw = data.is_false_withdrawal;
    // The offer's amount reaches an order only through the redeem, which makes it the player's choice.
    if (!m_IsTrigger) {
      _luckyWithdrawFormSerialId =
          ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::LuckyWithdrawForm, this);
    }
    CountDownToNextDay();
    if (LuckyWithdrawPopup* popup = GetFormLogic()) {
      popup->InitUI();
      popup->UpdateConditionState(ad_space_done ? &*ad_space_done : nullptr);
    }
  } else {
    CloseLuckyWithdrawForm();
  }
  ShowEntryButton(data.is_pop_lucky_withdrawal);
  m_IsTrigger = data.is_pop_lucky_withdrawal;
  if (_luckyWithdrawDataRequestCallback) {
    const auto callback = std::move(_luckyWithdrawDataRequestCallback);
    _luckyWithdrawDataRequestCallback = nullptr;
    callback(true);
  }
}

void LuckyWithdrawController::OpenLuckyWithdrawForm() {
  if (!m_IsTrigger) return;
  _luckyWithdrawFormSerialId = ui::UIExtension::OpenUIForm(Forms(), ui::UIFormId::LuckyWithdrawForm, this);
}

void LuckyWithdrawController::CloseLuckyWithdrawForm() {
  if (_luckyWithdrawFormSerialId) {
    if (auto* forms = framework::Framework::Find<framework::UIComponent>())
      forms->CloseForm(*_luckyWithdrawFormSerialId);
    _luckyWithdrawFormSerialId.reset();
  }
  framework::Events().Fire(this, app::NotifyLuckWithdrawFormStateEventArgs::Create(false));
}

LuckyWithdrawPopup* LuckyWithdrawController::GetFormLogic() {
  if (!_luckyWithdrawFormSerialId) return nullptr;
  auto* forms = framework::Framework::Find<framework::UIComponent>();
  framework::FormLogic* form = forms ? forms->GetForm(*_luckyWithdrawFormSerialId) : nullptr;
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
  if (!m_IsTrigger || !_isDoneAllAd || _withdrawConfig.empty()) {
    app::Tools::ShowTipsPopupForm(Localize("Lucky_Tip"));
    return;
  }
  WithdrawManager::Instance().OpenLuckyWithdrawAccountForm(_withdrawMethodId, _withdrawConfig.front());
}

void LuckyWithdrawController::CountDownToNextDay() {
  if (_isCountDownRunning || _downCount <= 0) return;
  if (!_countDownNextDayTimer) _countDownNextDayTimer = app::TimerUtility::CreateTimer(CountDownNextDayName);
  _countDownNextDayTimer->StartTiming(
      _downCount, true, [this] { TimerOnCompleted(); }, [this](double seconds) { TimerOnUpdate(seconds); },
      false, true, true, 0, false, true);
  _isCountDownRunning = true;
}

void LuckyWithdrawController::TimerOnUpdate(double seconds) {
  if (LuckyWithdrawPopup* popup = GetFormLogic()) popup->UpdateCountDownText(seconds);
}

void LuckyWithdrawController::TimerOnCompleted() {
  ShowEntryButton(false);
  m_IsTrigger = false;
  _isCountDownRunning = false;
  CloseLuckyWithdrawForm();
}

void LuckyWithdrawController::OnWithdrawOrderSubmitSuccess() {
  RequestLuckyWithdrawData(kPlainCheck);
  _isCountDownRunning = false;
}

void LuckyWithdrawController::OnNotifyActivityBtnInit(engine::Handle<engine::SceneObject> parentRect) {
  if (!parentRect) return;
  _entryBtnParentRect = parentRect;
  if (_entryBtn && _entryBtn->Object().Parent() == parentRect.Get()) {
    ShowEntryButton(m_IsTrigger);
    return;
  }
  _entryBtnLoad.End();
  framework::Framework::Get<framework::ResourceComponent>().LoadAsset<engine::ObjectTemplate>(
      _entryBtnLoad, _entryBtnAssetPath, kEntryButtonPriority,
      [this](std::shared_ptr<const engine::ObjectTemplate> asset) {
        engine::SceneObject* parent = _entryBtnParentRect.Get();
        if (!parent) return;
        engine::SceneObject& instance = asset->Instantiate(parent);
        engine::Button* button = instance.TryGet<engine::Button>();
        if (!button) {
          core::Log::Error("{0} has no button", _entryBtnAssetPath);
          instance.Destroy();
          return;
        }
        _entryBtn = engine::Handle<engine::Button>(*button);
        _entryBtnLoad.Hold(button->OnClick([this] { OpenLuckyWithdrawForm(); }));
        LocalizeEntryButton();
        ShowEntryButton(m_IsTrigger);
      },
      [this](const std::string& message) {
        core::Log::Error("Load {0} asset failure. Error message: {1}.", _entryBtnAssetPath, message);
      });
}

void LuckyWithdrawController::LocalizeEntryButton() {
  engine::Button* button = _entryBtn.Get();
  if (!button) return;
  if (engine::SceneObject* label = button->Object().Find(kEntryButtonLabel)) {
    if (auto* text = label->TryGet<engine::Text>()) text->SetText(Localize("Lucky_Icon"));
  }
}

void LuckyWithdrawController::ShowEntryButton(bool isShown) {
  if (engine::Button* button = _entryBtn.Get()) button->Object().SetActive(isShown);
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
  _luckyWithdrawDataRequest.End();
  m_AdRequest.End();
  _entryBtnLoad.End();
  _luckyWithdrawDataRequestCallback = nullptr;
  if (app::TimerUtility* timer = _countDownNextDayTimer.Get()) timer->destory();
  Singleton::Destroy();
}

}  // namespace cashout
