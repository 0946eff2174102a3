// The balloon itself: it drifts down the home screen, bouncing between the side edges, and shows the gold it
// carries. A tap plays a rewarded ad; once it is granted the backend pays, and the coin popup credits the
// amount the balloon showed.
#pragma once

#include <optional>
#include <string>

#include "activities/balloon/BalloonRequests.h"
#include "engine/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace net {
class InternalWebRequestFailureEventArgs;
class InternalWebRequestSuccessEventArgs;
}  // namespace net

namespace app {
class CoinFlyAfterEventArgs;
}

namespace activities {

class BalloonActivity final : public engine::Component {
 public:
  static constexpr const char* kPath = "balloon/get_balloons_rewards";
  static constexpr float kSpeedFactor = 0.2f;
  static constexpr int kCoinPopupType = 0;
  static constexpr float kSwayDegrees = 6;
  static constexpr float kSwaySeconds = 1.4f;

  /// Readies a flight from where the manager placed it, in a parent of that size.
  void Launch(engine::Vec2 screenSize);
  /// One frame of the drift; answers false once the flight is over.
  bool Drift(float frameSeconds);

  bool IsClick() const { return isClick; }
  bool IsMoveing() const { return isMoveing; }
  engine::Vec2 Direction() const { return direction; }
  /// Where it is, from the bottom left of its parent.
  engine::Vec2 ScreenPoint() const;

  float speed = 100;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnTap();
  void OnSuccess(const net::InternalWebRequestSuccessEventArgs& event);
  void OnFailure(const net::InternalWebRequestFailureEventArgs& event);
  void SetScreenPoint(engine::Vec2 point);
  /// Coins flown for this balloon have landed: the gold labels catch up. Coins of the coin popup never
  /// announce their landing, so this waits for a burst that names the balloon.
  void OnCoinFlyAfter(const app::CoinFlyAfterEventArgs& event);

  engine::Vec2 direction{1, -1};
  float screenWidth = 0;
  float screenHeight = 0;
  float sizeDeltaXHalf = 0;
  bool isClick = false;
  bool isMoveing = false;
  std::optional<BalloonResultData> balloonResultData;  ///< The backend's last answer.
  engine::Handle<engine::Text> m_Amount;
  engine::Handle<engine::Button> m_Button;
};

}  // namespace activities
