/*
 * Shows the mini-game page under the game's top bar and passes its events on to WebViewController.
 * OnOpen copies the configuration, registers the input and web-view callbacks for as long as the
 * form is open, and only then loads the page, so that no callback is missed. Page starts and
 * returns from the background start the browsing count, and finished countdowns become reward
 * claims. Closing goes through the controller, which stops the count before OnClose removes the
 * page and reports the time.
 */
#include "activities/webview/WebViewForm.h"

#include <cmath>
#include <string>

#include "activities/webview/WebViewController.h"
#include "app/UGFExtension.h"
#include "core/Log.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/WebViewComponent.h"

namespace activities {
namespace {

/// The nearest whole number, a half going to the even neighbour.
int RoundToEven(float value) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(value));
}

/// "3" is an index; "3x", "" and "1.5" are not.
std::optional<int> ParseIndex(const std::string& text) {
  // std::stoi stops at the first character that is not a digit, so the consumed length is compared
  // with the whole text. Empty text and numbers beyond int throw, and both end as nullopt.
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
    // not a number
  }
  return std::nullopt;
}

}  // namespace

std::pair<int, int> WebViewForm::PageSize(float resolutionWidth, engine::Vec2 screenPixels,
                                          float topBarPixels) {
  // The scale converts screen pixels to the current resolution. For a 1080 x 1920 screen, a bar of
  // 150 and a resolution width of 720 it is 2/3: the page is 720 wide and 2/3 * (1920 - 200),
  // rounded to 1147, high.
  const float scale = resolutionWidth / screenPixels.x;
  return {RoundToEven(scale * screenPixels.x),
          RoundToEven(scale * (screenPixels.y - (topBarPixels + kTopBarGap)))};
}

void WebViewForm::OnInit(const framework::UserData& userData) {
  UGuiForm::OnInit(userData);
  top_bar = Object().At("top");
  title = Object().Get<engine::Text>("top/title");
  back_button = Object().Get<engine::Button>("top/back");
}

void WebViewForm::OnOpen(const framework::UserData& userData) {
  UGuiForm::OnOpen(userData);
  // Cleared first, so that a form opened again without a configuration does not load the page of
  // the previous time.
  m_Config.reset();
  if (const auto* config = userData.As<WebViewConfig>()) m_Config = *config;
  title->SetText(Localize("Main.Game"));
  OnClickWhileOpen(*back_button, [] { WebViewController::Instance().CloseWebViewForm(); });

  engine::Input& input = engine::Engine::Current().GetInput();
  WhileOpen(input.OnQuit([] {}));
  // A phone that goes to the background stops the count and reports it; back, a new count starts.
  WhileOpen(input.OnPauseChanged([](bool paused) {
    auto& controller = WebViewController::Instance();
    // Stopping keeps the counted seconds, which ReportProgress then reads; starting again sets
    // them to 0.
    if (paused) {
      controller.StopBrowsingTime();
      controller.ReportProgress();
    } else {
      controller.StartBrowsingTime();
    }
  }));
  if (auto* webView = app::UGFExtension::WebView()) {
    WhileOpen(webView->InternalOnPageStarted(
        [](const std::string&) { WebViewController::Instance().StartBrowsingTime(); }));
    WhileOpen(webView->InternalOnPageFinished([](const std::string&) {}));
    // The page sends its index as text; anything that is not a whole number claims nothing.
    WhileOpen(webView->InternalOnCountdownDone([](const std::string& currentIndex) {
      if (const auto index = ParseIndex(currentIndex))
        WebViewController::Instance().RequestWebviewReward(*index);
    }));
  }
  LoadPage();
}

void WebViewForm::LoadPage() {
  auto* webView = app::UGFExtension::WebView();
  if (!webView || !m_Config) {
    core::Log::Warning("The mini-game page has {0}.",
                       webView ? "no configuration" : "no web view to show it in");
    return;
  }
  const engine::Engine& engine = engine::Engine::Current();
  const engine::Vec2 pixels = engine.Options().windowSize;
  // The bar is measured in layout units but the page in pixels: 1080 pixels over 720 units give
  // 1.5, so a bar of 100 units takes 150 pixels.
  const float pixelsPerUnit = pixels.x / engine.ScreenSize().x;
  const float topBar = top_bar->GetTransform().WorldRect().Height() * pixelsPerUnit;
  // The resolution width passed here is the window's own width, so the scale in PageSize is 1.
  const auto [width, height] = PageSize(pixels.x, pixels, topBar);
  // Built from the controller's current count, so a page opened again later in the day starts at
  // the first turn still open.
  const std::string rewards =
      WebViewController::Instance().GetCurrentRewardList(m_Config->minigame_config_list);
  webView->LoadWebView(kSiteName, m_Config->minigame_url, width, height, m_Config->effective_time, rewards);
}

void WebViewForm::OnClose(bool isShutdown, const framework::UserData& userData) {
  UGuiForm::OnClose(isShutdown, userData);
  if (auto* webView = app::UGFExtension::WebView()) webView->RemoveWebView(kSiteName);
  // When the whole framework shuts down, no request can go out any more.
  if (!isShutdown) WebViewController::Instance().ReportProgress();
}

void WebViewForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (engine::Engine::Current().GetInput().BackPressed()) WebViewController::Instance().CloseWebViewForm();
}

}  // namespace activities
