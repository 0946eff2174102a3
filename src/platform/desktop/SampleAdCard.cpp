/*
 * Plays a sample ad as a timed card over the suspended engine and reports its stages through the
 * handlers. Show builds the card and suspends the engine, OnStart reports it displayed, OnUpdate
 * spends the foreground time, and OnDestroy resumes the engine and reports it hidden.
 * m_SecondsLeft is the watch time and m_SelfCloseLeft the delay before a card closes by itself;
 * the outcome decides which of them counts.
 */
#include "platform/desktop/SampleAdCard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Format.h"
#include "engine/Engine.h"
#include "engine/layout/Templates.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localized.h"

namespace platform::desktop {
SampleAdCard& SampleAdCard::Show(Kind kind, AdOutcome outcome, Handlers handlers) {
  engine::Engine& engine = engine::Engine::Current();
  engine::SceneObject& root = engine.GetTemplates().Load(kLayout)->Instantiate();
  SampleAdCard& card = root.Add<SampleAdCard>();
  card.m_Kind = kind;
  card.m_Outcome = outcome;
  card.m_Handlers = std::move(handlers);
  // The interstitial's text keys go in before LocalizeTexts runs over the card.
  if (kind == Kind::Interstitial) {
    root.At("card/body").Get<engine::Text>().SetText("Ads.InterstitialBody");
    root.FindById("collect_label")->Get<engine::Text>().SetText("Ads.Continue");
  }
  framework::LocalizeTexts(root);
  engine.Suspend(root);
  return card;
}

void SampleAdCard::OnCreate() {
  EnableUpdates();
  engine::SceneObject& root = Object();
  m_Countdown = root.FindById("countdown")->Get<engine::Text>();
  m_Bar = root.FindById("bar")->Get<engine::Slider>();
  m_Collect = root.FindById("collect")->Get<engine::Button>();
  m_Collect->SetInteractable(false);
  // Both buttons share this handler, but collect stays disabled until Finish, while close works
  // from the start.
  const auto pressed = [this] {
    if (m_Handlers.clicked) m_Handlers.clicked();
    Close();
  };
  Life().Hold(m_Collect->OnClick(pressed));
  Life().Hold(root.FindById("close")->Get<engine::Button>().OnClick(pressed));
}

void SampleAdCard::OnStart() {
  ShowCountdown();
  engine::SceneObject& card = Object().At("card");
  card.GetTransform().SetLocalScale({kPopStartScale, kPopStartScale});
  engine::ScaleTo(card, 1, kPopSeconds).SetEase(engine::Ease::OutBack).SetOwner(Life());
  if (m_Handlers.displayed) m_Handlers.displayed();
  if (m_Outcome == AdOutcome::Close) m_SelfCloseLeft = kSelfCloseSeconds;
}

void SampleAdCard::OnUpdate() {
  if (m_Closed) return;
  // The engine is suspended under the card, so the countdown has to run on the foreground's time.
  const float delta = engine::Engine::Current().ForegroundDelta();
  // This outcome never reaches Finish: the card goes after one second with no finished call, and
  // the watch countdown stays at its start.
  if (m_Outcome == AdOutcome::Close) {
    m_SelfCloseLeft -= delta;
    if (m_SelfCloseLeft <= 0) Close();
    return;
  }
  if (!m_Finished) {
    m_SecondsLeft = std::max(0.0f, m_SecondsLeft - delta);
    ShowCountdown();
    if (m_SecondsLeft <= 0) Finish();
  } else if (m_Outcome == AdOutcome::Reward) {
    m_SelfCloseLeft -= delta;
    if (m_SelfCloseLeft <= 0) Close();
  }
}

void SampleAdCard::ShowCountdown() {
  // With 2 of 5 seconds left the bar stands at 0.6. The number is rounded up, so 1.3 seconds read
  // as 2.
  m_Bar->SetValueSilently(1 - m_SecondsLeft / kWatchSeconds);
  const auto whole = static_cast<int>(std::ceil(m_SecondsLeft));
  m_Countdown->SetLiteralText(core::Format(
      framework::Localized(m_Kind == Kind::Rewarded ? "Ads.RewardIn" : "Ads.ContinueIn"), whole));
}

void SampleAdCard::Finish() {
  m_Finished = true;
  // Only the Reward outcome counts this delay down; with Player the card waits for a button.
  m_SelfCloseLeft = kSelfCloseSeconds;
  m_Countdown->SetLiteralText(framework::Localized(m_Kind == Kind::Rewarded ? "Ads.Rewarded" : "Ads.Done"));
  m_Collect->SetInteractable(true);
  engine::PunchScale(m_Collect->Object(), {kCollectPunch, kCollectPunch}, kPopSeconds * 2, 4, 0.5f)
      .SetOwner(Life());
  if (m_Handlers.finished) m_Handlers.finished();
}

// A button press and the self-close timer can both end the card, so the flag lets only the first
// one destroy it.
void SampleAdCard::Close() {
  if (m_Closed) return;
  m_Closed = true;
  Object().Destroy();
}

void SampleAdCard::OnDestroy() {
  engine::Engine& engine = engine::Engine::Current();
  // Resumes only while this card is still the foreground, so that another foreground is left
  // alone. It comes before the hidden handler, which may then rely on the engine running.
  if (engine.Foreground() == &Object()) engine.Resume();
  if (m_Handlers.hidden) m_Handlers.hidden();
}

}  // namespace platform::desktop
