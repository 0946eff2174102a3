// A running tween, as its starter sees it: a handle that configures it right after it is made, and can
// stop it later. A handle to a tween that has ended reads as inactive, and its calls do nothing.
//
//   ScaleTo(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//
// A tween starts on its own and takes its first step in the frame after the one that made it. It ends with
// its owner: the object that it moves, and the Lifetime it was given, if any. Such an end is silent: none
// of its callbacks run.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine {

class Lifetime;
class SceneObject;

namespace detail {
struct TweenState;
}

enum class LoopType {
  Restart,  ///< Each loop plays from the start again.
  Yoyo,     ///< Every other loop plays backwards.
};

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<detail::TweenState> state) : m_State(std::move(state)) {}

  /// The default is kDefaultEase; a sequence's is Linear.
  Tween& SetEase(Ease ease);
  /// Seconds before it begins. Its starting values are read when it begins, not when it is made.
  Tween& SetDelay(float seconds);
  /// -1 loops for ever. The completion comes after the last loop.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Real time goes on while the game's time scale is 0.
  Tween& SetRealTime(bool realTime = true);
  /// The end is an offset from the value at the start.
  Tween& SetRelative(bool relative = true);
  /// A second owner besides the object it moves: the tween ends when either ends.
  Tween& SetOwner(Lifetime& owner);
  /// Ties it to an object, which owns it and which KillTweensOf() finds it by.
  Tween& SetTarget(SceneObject& target);

  Tween& OnUpdate(std::function<void()> callback);
  /// After the last loop, or when Complete() is called.
  Tween& OnComplete(std::function<void()> callback);
  /// When it ends by completion or Kill(), after OnComplete.
  Tween& OnKill(std::function<void()> callback);

  /// Stops it where it stands, or first jumps to its end and completes it.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  /// Not yet ended.
  bool IsActive() const;
  bool IsPlaying() const;
  /// Seconds of one loop, without the delay.
  float Duration() const;
  /// Seconds played, the delay included.
  float Elapsed() const;

  explicit operator bool() const { return IsActive(); }

 protected:
  std::shared_ptr<detail::TweenState> Lock() const { return m_State.lock(); }

 private:
  friend class Sequence;

  std::weak_ptr<detail::TweenState> m_State;
};

/// Tweens and callbacks on one timeline. A tween placed in a sequence is played by it alone, on the
/// sequence's time; give it its delay and loops before it is placed, since they decide its place.
class Sequence : public Tween {
 public:
  Sequence() = default;
  using Tween::Tween;

  /// After everything placed so far, and after the tween's own delay.
  Sequence& Append(const Tween& tween);
  /// At the start of what was appended or joined last.
  Sequence& Join(const Tween& tween);
  /// At `seconds` from the start of the sequence.
  Sequence& Insert(float seconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);
};

}  // namespace engine
