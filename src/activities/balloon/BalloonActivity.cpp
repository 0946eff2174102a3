/*
 * Carries one balloon flight from launch to payout. The manager calls Launch, then Drift once a
 * frame until it answers false. A tap freezes the balloon, shows the ad and, if that succeeds,
 * sends the claim with this balloon as user data, by which the reply handlers recognise their own
 * answer. A failed ad, a failed request and a finished claim all end in the manager's UnSpawn,
 * which puts the balloon back for the next flight.
 */
#include "activities/balloon/BalloonActivity.h"

#include <algorithm>
#include <any>
#include <optional>
#include <vector>

#include "activities/CoinPopup.h"
#include "activities/balloon/BalloonManager.h"
#include "activities/balloon/BalloonRequests.h"
#include "app/events/CoinFlyAfterEventArgs.h"
#include "core/Format.h"
#include "core/Log.h"
#include "data/DataActivityInfoManager.h"
#include "data/DataUserInfoManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Task.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/InternalWebRequestEvents.h"
#include "net/ReadReply.h"
#include "net/ReplyListeners.h"
#include "net/WebRequestExtension.h"
#include "net/WebResponse.h"
#include "services/AdMediationComponent.h"
#include "services/InterstitialAdsManager.h"
#include "services/ReportComponent.h"
#include "ui/UIExtension.h"

namespace activities {
namespace {

// Hands out the shared record itself, so an update made through it is seen by the manager's loop
// too. The record must exist by then, as the pointer is not checked.
data::BalloonInfo& Info() {
  return *data::DataActivityInfoManager::Instance().m_BalloonInfo;
}

// The arguments are taken by value, so they live in the coroutine's own frame while the request is
// under way.
engine::Task<> SendBalloonRequest(std::vector<std::any> args, BalloonActivity* balloon) {
  co_await net::WebRequestExtension::Request<BalloonRequest>(std::move(args), balloon);
}

}  // namespace

void BalloonActivity::OnCreate() {
  m_Amount = Object().Get<engine::Text>("reqiqiu/text_amount");
  m_Button = Object().Get<engine::Button>("art");
  sizeDeltaXHalf = Object().GetTransform().Size().x / 2;
  auto& events = framework::Events();
  net::HoldReplyListeners(Life(), *this, &BalloonActivity::OnSuccess, &BalloonActivity::OnFailure);
  Life().Hold(events.Subscribe<app::CoinFlyAfterEventArgs>(
      [this](const app::CoinFlyAfterEventArgs& event) { OnCoinFlyAfter(event); }));
  Life().Hold(m_Button->OnClick([this] { OnTap(); }));
}

// Nothing to undo by hand: the listeners were handed to Life() in OnCreate.
void BalloonActivity::OnDestroy() {}

// The local position counts from the parent's centre, so half the parent's size is added: in a
// 1080 by 1920 parent, (0, 0) becomes (540, 960). Launch must have stored the size first.
engine::Vec2 BalloonActivity::ScreenPoint() const {
  return Object().GetTransform().LocalPosition() + engine::Vec2(screenWidth / 2, screenHeight / 2);
}

void BalloonActivity::SetScreenPoint(engine::Vec2 point) {
  Object().GetTransform().SetLocalPosition(point - engine::Vec2(screenWidth / 2, screenHeight / 2));
}

// The same instance flies again and again, so the flags, size and label are set anew. The
// direction is not: a new flight keeps the sideways heading of the last one.
void BalloonActivity::Launch(engine::Vec2 screenSize) {
  isClick = true;
  isMoveing = true;
  screenWidth = screenSize.x;
  screenHeight = screenSize.y;
  sizeDeltaXHalf = Object().GetTransform().Size().x / 2;
  m_Amount->SetText(core::Format("<font-weight='500'>{0}</font-weight>", Info().BalloonReward.num));
  // It sways on its string as it drifts.
  engine::SceneObject& art = Object().At("art");
  // The sway loops without end, so one left from an earlier flight would pull against the new one.
  engine::KillTweensOf(art);
  art.GetTransform().SetLocalRotation(-kSwayDegrees);
  engine::RotateTo(art, kSwayDegrees, kSwaySeconds)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

// At the default speed the step is 100 * 0.2 = 20 units a second, both sideways and down. In a
// parent 1920 high the balloon starts at 2037 and is lost below -117, after about 108 seconds.
bool BalloonActivity::Drift(float frameSeconds) {
  if (!isMoveing) return false;
  const engine::Vec2 p = ScreenPoint();
  const float step = speed * frameSeconds * kSpeedFactor;
  // The clamp keeps the whole width inside: 86 wide in 1080, the centre stays within 43 and 1037.
  // Reaching either limit turns the balloon round.
  float x = std::clamp(p.x + direction.x * step, sizeDeltaXHalf, screenWidth - sizeDeltaXHalf);
  if (x <= sizeDeltaXHalf || x >= screenWidth - sizeDeltaXHalf) direction.x = -direction.x;
  const float y = p.y + direction.y * step;
  if (y < -Object().GetTransform().Size().y) {
    isMoveing = false;
    auto& ui = framework::Framework::Get<framework::UIComponent>();
    if (!ui::UIExtension::HasUIForm(ui, ui::UIFormId::GameForm) &&
        !ui::UIExtension::HasUIForm(ui, ui::UIFormId::WebViewForm)) {
      services::InterstitialAdsManager::Instance().AddProgress(services::InterstitialAdsNodeType::Ballon);
    }
    return false;
  }
  SetScreenPoint({x, y});
  return true;
}

void BalloonActivity::OnTap() {
  // Set by Launch and cleared by the first tap, so further taps on the same flight do not ask for
  // another ad.
  if (!isClick) return;
  isClick = false;
  isMoveing = false;
  services::AdMediationComponent::Instance().ShowSubRewardAD(
      [balloon = engine::Handle<BalloonActivity>(*this)](bool success,
                                                         const std::optional<platform::AdInfo>& info) {
        core::Log::Warning("BalloonActivity ShowMainRewardADCallBack success : {0}, info : {1}", success,
                           info ? core::ToText(info->revenue) : std::string());
        if (!balloon) return;
        if (!success) {
          BalloonManager::Instance().UnSpawn();
          return;
        }
        const int userId = data::DataUserInfoManager::Instance().User().UserID;
        balloon->Life().Run(SendBalloonRequest({std::string(kPath), userId}, balloon.Get()));
        if (info)
          services::ReportComponent::Find().CreateADSReport(services::ReportEventType::BALLOON, *info);
      });
}

void BalloonActivity::OnSuccess(const net::InternalWebRequestSuccessEventArgs& event) {
  // The listener hears the replies to other requests too; the user data picks out this balloon's.
  if (event.UserData != this) return;
  const auto reply = net::ReadReply<BalloonResultData>(kPath, event.GetWebResponseBytes());
  balloonResultData = reply;
  // An unreadable reply, a non-zero code or missing data ends the flight without paying.
  if (!reply || reply->code != 0 || !reply->data) {
    BalloonManager::Instance().UnSpawn();
    return;
  }
  // The balloon pays what it showed.
  ShowCoinPopup(kCoinPopupType, Info().BalloonReward.num);
  BalloonManager::Instance().UnSpawn();
  // Comes after the payout, because it brings in the next amount and the popup must be given the
  // present one.
  Info().UpdateBalloonInfo(reply->data->next_amount, reply->data->left_claim_count, 0);
}

void BalloonActivity::OnFailure(const net::InternalWebRequestFailureEventArgs& event) {
  if (event.UserData != this) return;
  BalloonManager::Instance().UnSpawn();
}

}  // namespace activities
