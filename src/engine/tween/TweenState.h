// The inside of a tween, for the functions that make tweens. Game code uses Tween and Tweening.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"
#include "engine/task/Lifetime.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

/// What a tween changes.
class TweenBody {
 public:
  virtual ~TweenBody() = default;
  /// Reads the starting values.
  virtual void Begin(bool /*relative*/) {}
  /// Shows the eased progress; `reversed` while a yoyo loop plays backwards.
  virtual void Apply(float progress, bool reversed) = 0;
  /// False once something it changes is gone.
  virtual bool IsAlive() const { return true; }
  /// A new loop begins.
  virtual void Rewind() {}
};

struct TweenState {
  std::unique_ptr<TweenBody> body;
  float duration = 0;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool realTime = false;
  bool relative = false;

  Handle<SceneObject> target;
  bool hasTarget = false;
  LifetimeToken owner;
  bool hasOwner = false;

  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::function<void()> onKill;

  double elapsed = 0;
  int loop = 0;
  std::int64_t bornInFrame = 0;
  bool begun = false;
  bool completed = false;
  bool paused = false;
  bool nested = false;
  bool ending = false;  ///< Inside End(), whose callbacks may call it again.
  bool done = false;

  /// Its owners and whatever it changes still exist.
  bool IsAlive() const;
  /// The delay and every loop; a very large number for endless loops.
  double TotalDuration() const;
  /// Plays to `seconds` from the start, delay included. `silent` holds back the callbacks. True once
  /// complete.
  bool Seek(double seconds, bool silent = false);
  bool Advance(double seconds) { return Seek(elapsed + seconds); }
  /// Ends it: completed first if asked, then OnKill. Nothing runs when its owner is gone.
  void End(bool complete);

 private:
  void Render(bool silent);
  void RenderAt(int loopIndex, double progress, bool silent);
  void NextLoop();
};

/// Makes a tween of `body` and hands it to the engine's Tweens.
std::shared_ptr<TweenState> Launch(std::unique_ptr<TweenBody> body, float duration);

/// Makes an empty sequence, played on a linear timeline.
std::shared_ptr<TweenState> LaunchSequence();

/// Runs a callback of a tween so that its error is logged and ends that callback only.
void RunCallback(const std::function<void()>& callback);

}  // namespace engine::detail
