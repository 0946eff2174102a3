// The mini-game page: the game's own top bar with the title and the back button, and below it the page in
// the phone's web view, whose finished countdowns claim the day's reward turns. The back key leaves the
// page as soon as it goes down, whichever form is on top: the web view holds the key on a phone.
#pragma once

#include <optional>
#include <string>

#include "activities/webview/WebViewRecords.h"
#include "engine/scene/Handle.h"
#include "ui/UGuiForm.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace activities {

class WebViewForm final : public ui::UGuiForm {
 public:
  /// The name under which the page is added, and the receiver of its callbacks.
  static constexpr const char* kSiteName = "WebViewComponent";
  /// Kept free between the top bar and the page.
  static constexpr float kTopBarGap = 50;

  /// The page's size in pixels for a screen of `screenPixels` whose current resolution is `resolutionWidth`
  /// wide, under a top bar `topBarPixels` high.
  static std::pair<int, int> PageSize(float resolutionWidth, engine::Vec2 screenPixels, float topBarPixels);

 protected:
  void OnInit(const framework::UserData& userData) override;
  /// `userData`: the WebViewConfig.
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  void LoadPage();

  engine::Handle<engine::Text> title;
  engine::Handle<engine::Button> back_button;
  engine::Handle<engine::SceneObject> top_bar;
  std::optional<WebViewConfig> m_Config;
};

}  // namespace activities
