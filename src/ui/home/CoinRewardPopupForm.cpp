/*
 * Plays one grant of gold from opening to closing, along a single timeline built in OnOpen. Show
 * wraps the grant in a CoinRewardParam, OnOpen credits it and schedules FlyGold, and the first
 * coin to land starts ShowGoldAnimator. The credit does not wait for the animation, so closing
 * early costs the player nothing. OnClose then runs the caller's callback and fires the lucky
 * withdraw check.
 */
#include "ui/home/CoinRewardPopupForm.h"

#include <string>
#include <utility>

#include "app/events/GlobalNotifyCheckLuckyWithdrawEventArgs.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Random.h"
#include "data/DataUserInfoManager.h"
#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace ui {
namespace {

constexpr float kStartScale = 0.8f;
constexpr float kLabelPopScale = 1.2f;
constexpr float kPanelPopScale = 1.3f;
constexpr float kCoinStartScale = 0.5f;
constexpr float kCoinGrowScale = 1.2f;
constexpr float kCoinGrowSeconds = 0.2f;
constexpr float kCoinSettleSeconds = 0.1f;
constexpr float kIconDipScale = 0.9f;
constexpr float kIconDipSeconds = 0.04f;
constexpr float kCurveLeft = 100;

// Rounds for display only; the Decimal passed in keeps its fraction.
std::string Whole(const core::Decimal& amount) {
  return core::ToText(amount, "N0");
}

data::UserInfos& Player() {
  return data::DataUserInfoManager::Instance().User();
}

}  // namespace

void FlyGoldItem::Bind() {
  // The flag is set even when a child is missing, so the search runs once and ShowEnd has to check
  // both handles.
  if (m_Bound) return;
  m_Bound = true;
  m_Icon = Object().Find("icon");
  m_Effect = Object().Find("effect");
}

void FlyGoldItem::ShowEnd() {
  Bind();
  if (m_Icon) m_Icon->SetActive(false);
  if (m_Effect) m_Effect->SetActive(true);
  // Drops a reset still pending from an earlier landing, which would otherwise hide the coin in
  // the middle of the new burst.
  m_Landing.End();
  engine::DelayedCall(m_Landing, kEffectSeconds, [this] {
    if (m_Effect) m_Effect->SetActive(false);
    if (m_Icon) m_Icon->SetActive(true);
    Object().SetActive(false);
  }).SetRealTime();
}

void CoinRewardPopupForm::Show(int type, const core::Decimal& addNum, std::function<void()> callback) {
  auto param = CoinRewardParam::Create(type, addNum, std::move(callback));
  auto& ui = framework::Framework::Get<framework::UIComponent>();
  if (UIExtension::OpenUIForm(ui, UIFormId::CoinRewardPopupForm, param)) return;
  core::Log::Warning("The coin popup did not open; {0} gold is credited without it.", addNum.ToString());
  // Marked before crediting, just as OnOpen does, so the parameter can never grant the same gold
  // again.
  param->credited = true;
  Player().UpdateUserCoin(addNum);
  if (auto run = std::move(param->callback)) run();
}

// <CoinRewardPopupForm fields="varGold varGold_icon varGold_num varFly varAdd_gold_num varShow_gold_tra">
void CoinRewardPopupForm::InitUIProperties() {
  // Each index is the position in the fields list above, so a change to that order must be made
  // here too.
  varGold = GetFieldsProperties()[0].Targets[0];
  varGold_icon = GetFieldsProperties()[1].Targets[0];
  varGold_num = &GetField<engine::Text>(2);
  varFly = GetFieldsProperties()[3].Targets[0];
  varAdd_gold_num = &GetField<engine::Text>(4);
  varShow_gold_tra = &GetField<engine::CanvasGroup>(5);
}

void CoinRewardPopupForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Read before the credit at the end of this method, so the label starts from the old balance:
  // with 100 gold and a grant of 20 it shows 100 until a coin lands.
  varGold_num->SetText(Whole(Player().GoldRewards.num));

  auto* param = userData.As<CoinRewardParam>();
  data = param;
  m_Param = userData;
  addNum = param ? param->addNum : core::Decimal();
  varGold->GetTransform().SetLocalPosition(
      param && param->type == CoinRewardParam::kWheelType ? kWheelGoldPosition : kGoldPosition);
  varAdd_gold_num->SetText("+ " + Whole(addNum));

  // The coins are collected once and reused by later openings; children without a FlyGoldItem are
  // passed over.
  if (goldList.empty()) {
    for (const auto& child : varFly->Children()) {
      if (auto* coin = child->TryGet<FlyGoldItem>()) goldList.emplace_back(coin);
    }
  }
  // An earlier opening may have ended with coins still in flight, so each one starts hidden.
  for (auto& coin : goldList) {
    if (coin) coin->Object().SetActive(false);
  }
  m_Landed = false;

  engine::SceneObject& panel = varShow_gold_tra->Object();
  engine::SceneObject& label = varAdd_gold_num->Object();
  panel.GetTransform().SetLocalScale(kStartScale);
  varShow_gold_tra->SetAlpha(1);
  label.GetTransform().SetLocalScale(kStartScale);

  engine::Sequence timeline = engine::NewSequence(WhileOpen());
  timeline.Insert(0, engine::ScaleTo(label, kLabelPopScale, kPopSeconds))
      .Insert(0, engine::ScaleTo(panel, kPanelPopScale, kPopSeconds))
      .Insert(kPopSeconds, engine::ScaleTo(label, 1, kPopSeconds))
      .Insert(kPopSeconds, engine::ScaleTo(panel, 1, kPopSeconds));
  // Growing and settling take 0.3 s each and the hold 0.5 s, so shrinking starts at 1.1 s, the
  // coins leave at 1.5 s and the form closes at 3.7 s.
  const float shrinkAt = 2 * kPopSeconds + kHoldSeconds;
  timeline.Insert(shrinkAt, engine::ScaleTo(panel, 0, kShrinkSeconds))
      .Insert(shrinkAt, engine::FadeTo(*varShow_gold_tra, 0, kShrinkSeconds));
  const float flyAt = shrinkAt + kFlyDelaySeconds;
  timeline.InsertCallback(flyAt, [this] { FlyGold(); });
  timeline.InsertCallback(flyAt + kCloseDelaySeconds, [this] {
    UIExtension::CloseUIForm(framework::Framework::Get<framework::UIComponent>(), *this);
  });
  timeline.SetRealTime();

  // A grant is credited by the popup that first shows it, and by no other.
  if (param && !param->credited) {
    param->credited = true;
    Player().UpdateUserCoin(addNum);
  }
}

// Scatters the coins at random around their parent's origin and sends each along a curve to the
// gold icon. Coin 0 lands about 0.8 s after the start (0.3 s of scaling, 0.5 s of flight), and
// each later index 0.1 s after the one before.
void CoinRewardPopupForm::FlyGold() {
  core::Random& random = engine::Engine::Current().GetRandom();
  const engine::Vec2 end = varGold_icon->GetTransform().WorldPosition();
  for (std::size_t index = 0; index < goldList.size(); ++index) {
    FlyGoldItem* coin = goldList[index].Get();
    if (!coin) continue;
    engine::SceneObject& object = coin->Object();
    object.GetTransform().SetLocalPosition(
        {static_cast<float>(random.Between(-100, 99)), static_cast<float>(random.Between(-50, 49))});
    object.SetActive(true);
    object.GetTransform().SetLocalScale(kCoinStartScale);
    // Read after the random local position is set, because the path runs in world space.
    const engine::Vec2 start = object.GetTransform().WorldPosition();
    // A third of the sum, not the midpoint, then moved left to bend the path: start (30, 60) and
    // end (-300, 300) give (-90, 120), which becomes (-190, 120).
    engine::Vec2 middle = (start + end) / 3.0f;
    middle.x -= kCurveLeft;
    engine::Sequence flight = engine::NewSequence(WhileOpen());
    flight.Insert(0, engine::ScaleTo(object, kCoinGrowScale, kCoinGrowSeconds))
        .Insert(kCoinGrowSeconds, engine::ScaleTo(object, 1, kCoinSettleSeconds))
        .Append(engine::PathTo(object, {start, middle, end}, kFlySeconds)
                    .SetDelay(kFlyStagger * static_cast<float>(index)))
        .OnComplete([this, coin] { OnCoinLanded(*coin); });
    flight.SetRealTime();
  }
}

void CoinRewardPopupForm::OnCoinLanded(FlyGoldItem& coin) {
  coin.ShowEnd();
  engine::Sequence dip = engine::NewSequence(WhileOpen());
  dip.Append(engine::ScaleTo(*varGold_icon, kIconDipScale, kIconDipSeconds))
      .Append(engine::ScaleTo(*varGold_icon, 1, kIconDipSeconds));
  dip.SetRealTime();
  // Every landing makes the icon dip, but only the first starts the count, or several counts would
  // write to the same label.
  if (m_Landed) return;
  m_Landed = true;
  const core::Decimal gold = Player().GoldRewards.num;
  // The balance already holds the grant, so subtracting it gives the starting figure: 120 with a
  // grant of 20 counts from 100 to 120.
  WhileOpen().Run(ShowGoldAnimator(gold - addNum, gold));
}

engine::Task<> CoinRewardPopupForm::ShowGoldAnimator(core::Decimal beforNum, core::Decimal endNum) {
  // From 100 to 120 each step is 0.4, and fifty waits of 0.014 s take at least 0.7 s, which fits
  // between the first landing and the close.
  const core::Decimal step = (endNum - beforNum) / core::Decimal(kCountSteps);
  core::Decimal value = beforNum;
  for (int index = 0; index < kCountSteps; ++index) {
    value += step;
    varGold_num->SetText(Whole(value));
    co_await engine::DelayRealTime(kCountStepSeconds);
  }
  // Writes the exact target, so a remainder from the division cannot stay in the label.
  varGold_num->SetText(Whole(endNum));
}

void CoinRewardPopupForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  // The parameter goes back to its pool with its last holder, so it is held until the callback has run.
  const framework::UserData held = std::exchange(m_Param, {});
  // Both members are emptied before the callback runs, so a callback that opens this popup again
  // does not have its new parameter cleared here.
  CoinRewardParam* param = std::exchange(data, nullptr);
  if (param && param->callback) {
    auto run = std::move(param->callback);
    param->callback = nullptr;
    run();
  }
  framework::Events().Fire(this, app::GlobalNotifyCheckLuckyWithdrawEventArgs::Create(this));
}

}  // namespace ui
