// Steps every running tween once a frame, after the updates: those on game time by the scaled frame time,
// those on real time by the real one. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class SceneObject;
struct FrameTime;

namespace detail {
struct TweenState;
}

class Tweens {
 public:
  Tweens() = default;
  ~Tweens();
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  void Add(std::shared_ptr<detail::TweenState> tween);

  /// While the engine is suspended only the tweens of `foreground` and its children run, by
  /// `foregroundDelta`.
  void Update(const FrameTime& time, const SceneObject* foreground = nullptr, float foregroundDelta = 0);

  /// Ends the tweens whose target is `target`, and answers how many.
  int KillTweensOf(const SceneObject& target, bool complete = false);
  /// Ends everything without callbacks.
  void Clear();

  /// The tweens not yet ended, sequences counted once.
  std::size_t Count() const;

 private:
  std::vector<std::shared_ptr<detail::TweenState>> m_Tweens;
};

}  // namespace engine
