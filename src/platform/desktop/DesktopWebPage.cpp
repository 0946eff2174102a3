/*
 * Counts a queue of reward turns down on a panel over the bottom of the screen, while the address
 * itself goes to AddressOpener. Show builds the panel and hands it the address, the queue and the
 * callback sink; after that OnUpdate drives the countdown frame by frame. The progress lives in
 * m_Turn and m_SecondsLeft, and an index equal to the queue's length means that all turns are
 * done. OnCreate has to fill the handles before SetQueue runs, because showing a turn writes
 * through them.
 */
#include "platform/desktop/DesktopWebPage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "core/Json.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/layout/Templates.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localized.h"
#include "platform/AddressOpener.h"

namespace platform::desktop {
namespace {

/// "1:05" for 65 seconds; a second begun counts as whole.
std::string Clock(float seconds) {
  // Rounding up keeps a begun second on show: 59.5 gives "1:00" and 0.2 gives "0:01". The clamp
  // keeps a negative rest from printing a minus sign.
  const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
  return fmt::format("{0}:{1:02}", whole / 60, whole % 60);
}

}  // namespace

// Text that does not parse, or is no array, gives an empty queue, which the page then shows as all
// done.
std::vector<DesktopWebPage::Turn> DesktopWebPage::ReadQueue(const std::string& json) {
  std::vector<Turn> queue;
  const auto parsed = core::Json::TryParse(json);
  if (!parsed || !parsed->IsArray()) {
    core::Log::Warning("The web view's reward queue is not a JSON array: {0}", json);
    return queue;
  }
  for (const core::Json& entry : parsed->Items()) {
    const core::Json& reward = entry["reward"];
    const core::Json& duration = entry["duration"];
    if (!reward.IsNumber() || !duration.IsNumber()) {
      core::Log::Warning("The web view left out a reward turn it cannot read: {0}", entry.Dump());
      continue;
    }
    queue.push_back({reward.Dump(), static_cast<float>(duration.AsInt())});
  }
  return queue;
}

DesktopWebPage& DesktopWebPage::Show(std::string siteName, std::string url, int heightPixels,
                                     std::vector<Turn> queue, Send send) {
  engine::Engine& engine = engine::Engine::Current();
  engine::SceneObject& root = engine.GetTemplates().Load(kLayout)->Instantiate();
  // The height arrives in window pixels but the panel is sized in screen units. With a screen 1080
  // units wide in a 540 pixel window the factor is 2, so 300 pixels become 600 units.
  const float unitsPerPixel = engine.ScreenSize().x / engine.Options().windowSize.x;
  engine::SceneObject& page = root.At("page");
  page.GetTransform().SetSize({page.GetTransform().Size().x, heightPixels * unitsPerPixel});
  DesktopWebPage& shown = root.Add<DesktopWebPage>();
  shown.m_SiteName = std::move(siteName);
  shown.m_Url = std::move(url);
  shown.m_Send = std::move(send);
  framework::LocalizeTexts(root);
  shown.SetQueue(std::move(queue));
  AddressOpener::Current().Open(shown.m_Url);
  // Only the start is reported here; OnStart reports the finish.
  shown.m_Send("OnPageStarted", shown.m_Url);
  return shown;
}

void DesktopWebPage::OnCreate() {
  EnableUpdates();
  engine::SceneObject& root = Object();
  m_TurnText = root.FindById("turn")->Get<engine::Text>();
  m_Countdown = root.FindById("countdown")->Get<engine::Text>();
  m_Reward = root.FindById("reward")->Get<engine::Text>();
  m_Bar = root.FindById("bar")->Get<engine::Slider>();
  m_Running = *root.FindById("running");
  m_AllDone = *root.FindById("allDone");
  Life().Hold(root.FindById("reopen")->Get<engine::Button>().OnClick(
      [this] { AddressOpener::Current().Open(m_Url); }));
}

void DesktopWebPage::OnStart() {
  engine::SceneObject& page = Object().At("page");
  page.GetTransform().SetLocalScale({1, 0.9f});
  engine::ScaleTo(page, 1, 0.25f).SetEase(engine::Ease::OutBack).SetOwner(Life());
  m_Send("OnPageFinished", m_Url);
}

void DesktopWebPage::SetQueue(std::vector<Turn> queue) {
  m_Queue = std::move(queue);
  StartTurn(0);
}

// Both callbacks go out here because OnStart only covers the first address. The queue and its
// countdown run on untouched.
void DesktopWebPage::LoadUrl(std::string url) {
  m_Url = std::move(url);
  AddressOpener::Current().Open(m_Url);
  m_Send("OnPageStarted", m_Url);
  m_Send("OnPageFinished", m_Url);
}

// An index at the queue's end is valid and leaves zero seconds, which also covers an empty queue.
void DesktopWebPage::StartTurn(int turn) {
  m_Turn = turn;
  m_SecondsLeft = turn < TurnCount() ? m_Queue[static_cast<std::size_t>(turn)].duration : 0;
  ShowTurn();
}

void DesktopWebPage::ShowTurn() {
  const bool running = m_Turn < TurnCount();
  m_Running->SetActive(running);
  m_AllDone->SetActive(!running);
  if (!running) return;
  const Turn& turn = m_Queue[static_cast<std::size_t>(m_Turn)];
  m_TurnText->SetLiteralText(
      fmt::format(fmt::runtime(framework::Localized("WebPage.Turn")), m_Turn + 1, TurnCount()));
  m_Reward->SetLiteralText(fmt::format("+{0}", turn.reward));
  m_Countdown->SetLiteralText(Clock(m_SecondsLeft));
  // The bar fills as time runs out: 15 seconds left of 60 give 0.75. A turn without a duration
  // shows a full bar instead of dividing by zero.
  m_Bar->SetValue(turn.duration > 0 ? 1 - m_SecondsLeft / turn.duration : 1);
}

void DesktopWebPage::OnUpdate() {
  if (m_Turn >= TurnCount()) return;
  m_SecondsLeft -= engine::Engine::Current().Time().delta;
  if (m_SecondsLeft > 0) {
    ShowTurn();
    return;
  }
  // The index is kept before StartTurn moves it on. Sending comes last, so the receiver sees the
  // next turn already running, and a queue it sets from the callback is not overwritten here.
  const int done = m_Turn;
  StartTurn(m_Turn + 1);
  m_Send("OnCountdownDone", std::to_string(done));
}

void DesktopWebPage::Close() {
  Object().Destroy();
}

}  // namespace platform::desktop
