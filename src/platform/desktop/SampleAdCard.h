// The full-screen card of a desktop sample ad. While it shows, the engine is suspended with the card as its
// foreground, so no game time passes under it, as under a phone's ad. It counts down to its end, where a
// rewarded ad grants its reward; the close button ends it at any time.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "platform/desktop/AdOutcome.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace platform::desktop {

class SampleAdCard final : public engine::Component {
 public:
  static constexpr const char* kLayout = "Assets/Game/Prefabs/SampleAdCard.layout";
  static constexpr float kWatchSeconds = 5;
  /// How long a card that the Close outcome ends stays up, and how long one that the Reward outcome ends
  /// stays after its reward.
  static constexpr float kSelfCloseSeconds = 1;
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kPopStartScale = 0.8f;
  /// The collect button swells by this much when it comes alive.
  static constexpr float kCollectPunch = 0.12f;

  enum class Kind { Rewarded, Interstitial };

  struct Handlers {
    std::function<void()> displayed;
    /// The card was watched to its end.
    std::function<void()> finished;
    /// The card is gone; after this the engine runs again.
    std::function<void()> hidden;
    /// A button of the card was pressed, for its click sound.
    std::function<void()> clicked;
  };

  /// Builds the card over everything and suspends the engine under it.
  static SampleAdCard& Show(Kind kind, AdOutcome outcome, Handlers handlers);

  Kind GetKind() const { return m_Kind; }
  bool IsFinished() const { return m_Finished; }
  float SecondsLeft() const { return m_SecondsLeft; }

  /// As the close button: the card goes, finished or not.
  void Close();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void Finish();
  void ShowCountdown();

  Kind m_Kind = Kind::Rewarded;
  AdOutcome m_Outcome = AdOutcome::Player;
  Handlers m_Handlers;
  float m_SecondsLeft = kWatchSeconds;
  float m_SelfCloseLeft = 0;
  bool m_Finished = false;
  bool m_Closed = false;
  engine::Handle<engine::Text> m_Countdown;
  engine::Handle<engine::Slider> m_Bar;
  engine::Handle<engine::Button> m_Collect;
};

}  // namespace platform::desktop
