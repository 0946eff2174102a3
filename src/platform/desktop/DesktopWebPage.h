// The desktop's stand-in for the phone's web view. A desktop cannot lay a browser over the game, so the page
// opens in the system's browser and the game shows, below its top bar, what the web view would count: the
// running reward turn and its countdown. It sends the web view's three callbacks: the page started and
// finished at once, and each turn's countdown done, with the turn's index in the queue.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace platform::desktop {

class DesktopWebPage final : public engine::Component {
 public:
  static constexpr const char* kLayout = "Assets/Game/Prefabs/DesktopWebPage.layout";

  /// One reward turn of the queue: its gold as the page shows it, and its countdown in seconds.
  struct Turn {
    std::string reward;
    float duration = 0;
  };
  /// Sends a callback: the method's name and its text.
  using Send = std::function<void(std::string_view method, const std::string& text)>;

  /// Reads the queue's JSON text, [{"reward": 200, "duration": 60}, ...]; entries it cannot read are left
  /// out.
  static std::vector<Turn> ReadQueue(const std::string& json);

  /// Builds the page's panel over the bottom `heightPixels` of the screen.
  static DesktopWebPage& Show(std::string siteName, std::string url, int heightPixels,
                              std::vector<Turn> queue, Send send);

  const std::string& SiteName() const { return m_SiteName; }
  const std::string& Url() const { return m_Url; }
  /// The running turn's index in the queue; the queue's length once every turn is done.
  int CurrentTurn() const { return m_Turn; }
  int TurnCount() const { return static_cast<int>(m_Queue.size()); }
  float SecondsLeft() const { return m_SecondsLeft; }

  /// A new queue, counted from its first turn.
  void SetQueue(std::vector<Turn> queue);
  /// Loads another address: it opens in the browser.
  void LoadUrl(std::string url);
  void Close();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void StartTurn(int turn);
  void ShowTurn();

  std::string m_SiteName;
  std::string m_Url;
  std::vector<Turn> m_Queue;
  Send m_Send;
  int m_Turn = 0;
  float m_SecondsLeft = 0;
  engine::Handle<engine::Text> m_TurnText;
  engine::Handle<engine::Text> m_Countdown;
  engine::Handle<engine::Text> m_Reward;
  engine::Handle<engine::Slider> m_Bar;
  engine::Handle<engine::SceneObject> m_Running;
  engine::Handle<engine::SceneObject> m_AllDone;
};

}  // namespace platform::desktop
