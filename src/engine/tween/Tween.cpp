/*
 * Runs tweens along their time. Launch registers a state with the engine; Seek turns a time into a
 * loop and a progress within it, and RenderAt eases that and hands it to the body. A sequence is a
 * tween whose body seeks its children in turn, so sequences nest. The handles' methods act on the
 * state that Lock gives and do nothing when there is none. Callbacks may kill or complete the
 * tween that runs them, so `done` and `completed` are tested again after each render.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Guarded.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace detail {
namespace {

/// Frame times add up with float error; this much short of the end counts as the end.
constexpr double kEndTolerance = 1e-5;
// A fraction of the largest double, so that adding a start to it stays finite.
constexpr double kForever = std::numeric_limits<double>::max() / 4;

/// A sequence's timeline: tweens and callbacks at their places.
class SequenceBody final : public TweenBody {
 public:
  struct Entry {
    double at = 0;
    std::shared_ptr<TweenState> tween;
    std::function<void()> callback;
    bool fired = false;
  };

  void Apply(float progress, bool reversed) override {
    const double time = progress * m_End;
    // Entries are played in the order they were placed, so that a later tween on the same value wins.
    for (std::size_t i = 0; i < m_Entries.size(); ++i) {
      Entry& entry = m_Entries[i];
      if (!entry.tween) {
        if (!reversed && !entry.fired && time >= entry.at - kEndTolerance) {
          entry.fired = true;
          RunCallback(entry.callback);
        }
        continue;
      }
      TweenState& child = *entry.tween;
      if (child.done || !child.IsAlive()) continue;
      const double local = time - entry.at;
      // A child that has not begun is left alone until its delay is over. One that has is sought
      // even before its place, at 0, so that a timeline running backwards returns it to its start.
      if (local < child.delay && !child.begun) continue;
      child.Seek(std::max(local, 0.0), reversed);
    }
  }

  // Lets callbacks fire and children complete once more. `begun` stays set, so the children's
  // bodies do not begin a second time.
  void Rewind() override {
    for (Entry& entry : m_Entries) {
      entry.fired = false;
      if (entry.tween) {
        entry.tween->completed = false;
        entry.tween->loop = 0;
      }
    }
  }

  // A tween placed at 1 with a delay of 0.5 and two loops of 2 seconds takes 4.5, so the end moves
  // to at least 5.5.
  void Place(double at, std::shared_ptr<TweenState> tween) {
    double length = tween->TotalDuration();
    if (length >= kForever) {
      tween->loops = 1;  // An endless tween cannot end its place in a timeline.
      length = tween->TotalDuration();
    }
    tween->nested = true;
    m_LastStart = at;
    m_End = std::max(m_End, at + length);
    m_Entries.push_back({at, std::move(tween), nullptr});
  }

  // Leaves m_LastStart alone, so a Join after a callback still lines up with the last tween.
  void PlaceCallback(double at, std::function<void()> callback) {
    m_End = std::max(m_End, at);
    m_Entries.push_back({at, nullptr, std::move(callback)});
  }

  void Extend(double seconds) { m_End += std::max(seconds, 0.0); }

  double End() const { return m_End; }
  double LastStart() const { return m_LastStart; }

 private:
  std::vector<Entry> m_Entries;
  double m_End = 0;
  double m_LastStart = 0;
};

// Takes the place of a null body, so that a tween can serve as a bare timer.
class EmptyBody final : public TweenBody {
 public:
  void Apply(float /*progress*/, bool /*reversed*/) override {}
};

}  // namespace

// The flags tell an owner or target that was never set from one that is gone; only the latter ends
// the tween's life.
bool TweenState::IsAlive() const {
  if (hasOwner && !owner.IsAlive()) return false;
  if (hasTarget) {
    const SceneObject* object = target.Get();
    if (!object || object->IsDoomed()) return false;
  }
  return !body || body->IsAlive();
}

// The delay counts once, not for each loop. An endless tween without duration is no longer than
// its delay.
double TweenState::TotalDuration() const {
  if (loops < 0 && duration > 0) return kForever;
  return delay + static_cast<double>(duration) * std::max(loops, 1);
}

// Moves to a time that includes the delay, and answers whether the tween is over. With `silent`,
// values are still set but callbacks do not run.
bool TweenState::Seek(double seconds, bool silent) {
  elapsed = seconds;
  double into = seconds - delay;
  if (into < 0) {
    if (!begun) return false;
    into = 0;
  }
  if (!begun) {
    begun = true;
    if (body) body->Begin(relative);
  }

  const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : std::max(loops, 1) - 1;
  if (duration <= 0 || (loops >= 0 && into >= duration * (lastLoop + 1.0) - kEndTolerance)) {
    // Without duration there is nothing to loop over: one render at the end finishes even an
    // endless tween.
    if (duration <= 0) loop = 0;
    while (loop < lastLoop && duration > 0) {
      // Each loop left is played to its end, so that a sequence's callbacks in it still fire.
      RenderAt(loop, 1, silent);
      if (done || completed) return true;
      NextLoop();
    }
    RenderAt(loop, 1, silent);
    // A callback of its own may have killed or completed it meanwhile.
    if (done || completed) return true;
    if (!silent) {
      // Set before the callback, so that a Kill(true) from inside it does not complete the tween
      // twice.
      completed = true;
      RunCallback(onComplete);
    }
    completed = true;
    return true;
  }

  const int now = static_cast<int>(std::floor(into / duration));
  if (now < loop) {
    // Time has run back, as for a child of a sequence that plays in reverse.
    loop = now;
    if (body) body->Rewind();
  }
  if (now - loop > 2) loop = now - 1;  // A long stall plays one loop's end, not each of them.
  while (loop < now) {
    RenderAt(loop, 1, silent);
    if (done || completed) return true;
    NextLoop();
  }
  RenderAt(loop, into / duration - loop, silent);
  return done || completed;
}

void TweenState::RenderAt(int loopIndex, double progress, bool silent) {
  const bool reversed = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
  // The ease is read at the mirrored place, so the way back retraces the way out: a quarter into
  // an odd loop is drawn as 0.75.
  const float p = static_cast<float>(reversed ? 1 - progress : progress);
  if (body) body->Apply(Evaluate(ease, p), reversed || silent);
  if (!silent && onUpdate) RunCallback(onUpdate);
}

void TweenState::NextLoop() {
  ++loop;
  if (loopType == LoopType::Restart && body) body->Rewind();
}

void TweenState::End(bool complete) {
  if (done || ending) return;
  // Completing runs callbacks, which may call Kill again; this flag makes that call do nothing.
  ending = true;
  if (!IsAlive()) {
    // With its owner or target gone, the tween ends without onComplete or onKill.
    done = true;
    return;
  }
  if (complete && !completed) {
    // Makes the current loop the last one: in loop 4 an endless tween gets 5 loops, and so an end
    // to seek.
    if (loops < 0) loops = loop + 1;
    Seek(TotalDuration());
  }
  done = true;
  RunCallback(onKill);
}

std::shared_ptr<TweenState> Launch(std::unique_ptr<TweenBody> body, float duration) {
  auto state = std::make_shared<TweenState>();
  state->body = body ? std::move(body) : std::make_unique<EmptyBody>();
  state->duration = std::max(duration, 0.f);
  Engine& engine = Engine::Current();
  state->bornInFrame = engine.Time().frame;
  engine.GetTweens().Add(state);
  return state;
}

void RunCallback(const std::function<void()>& callback) {
  if (callback) Guarded("a tween's callback", callback);
}

}  // namespace detail

using detail::TweenState;

Tween& Tween::SetEase(Ease ease) {
  if (const auto state = Lock()) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Fixed once begun, since a change would shift the progress of a running tween.
  if (const auto state = Lock(); state && !state->begun) state->delay = std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (const auto state = Lock()) {
    state->loops = loops < 0 ? -1 : std::max(loops, 1);
    state->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRealTime(bool realTime) {
  if (const auto state = Lock()) state->realTime = realTime;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (const auto state = Lock(); state && !state->begun) state->relative = relative;
  return *this;
}

Tween& Tween::SetOwner(Lifetime& owner) {
  if (const auto state = Lock()) {
    state->owner = owner.Token();
    state->hasOwner = true;
  }
  return *this;
}

Tween& Tween::SetTarget(SceneObject& target) {
  if (const auto state = Lock()) {
    state->target = target;
    state->hasTarget = true;
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (const auto state = Lock()) state->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (const auto state = Lock()) state->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (const auto state = Lock()) state->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (const auto state = Lock()) state->End(complete);
}

void Tween::Pause() {
  if (const auto state = Lock()) state->paused = true;
}

void Tween::Play() {
  if (const auto state = Lock()) state->paused = false;
}

bool Tween::IsActive() const {
  const auto state = Lock();
  return state && !state->done && !state->completed;
}

bool Tween::IsPlaying() const {
  const auto state = Lock();
  // IsActive comes first: it is false without a state, which must not be read then.
  return IsActive() && !state->paused;
}

float Tween::Duration() const {
  const auto state = Lock();
  return state ? state->duration : 0;
}

float Tween::Elapsed() const {
  const auto state = Lock();
  return state ? static_cast<float>(state->elapsed) : 0;
}

namespace {

// Null for a plain or ended tween, which makes the sequence methods below do nothing.
detail::SequenceBody* Timeline(const std::shared_ptr<TweenState>& sequence) {
  if (!sequence || sequence->done) return nullptr;
  return dynamic_cast<detail::SequenceBody*>(sequence->body.get());
}

/// A tween can have one place, in one sequence that is not itself.
bool CanPlace(const std::shared_ptr<TweenState>& sequence, const std::shared_ptr<TweenState>& child) {
  return child && !child->done && !child->nested && child != sequence;
}

}  // namespace

// Appending 1 and then 2 seconds starts them at 0 and 1 and ends at 3. The duration is copied from
// the body after the change, since Seek works with the state's own.
Sequence& Sequence::Append(const Tween& tween) {
  const auto state = Lock();
  const auto child = tween.Lock();
  if (auto* body = Timeline(state); body && CanPlace(state, child)) {
    body->Place(body->End(), child);
    state->duration = static_cast<float>(body->End());
  }
  return *this;
}

// Starts with the tween placed last, not at the end: 3 seconds joined to 2 make a sequence of 3.
Sequence& Sequence::Join(const Tween& tween) {
  const auto state = Lock();
  const auto child = tween.Lock();
  if (auto* body = Timeline(state); body && CanPlace(state, child)) {
    body->Place(body->LastStart(), child);
    state->duration = static_cast<float>(body->End());
  }
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  const auto state = Lock();
  const auto child = tween.Lock();
  if (auto* body = Timeline(state); body && CanPlace(state, child)) {
    body->Place(std::max(seconds, 0.f), child);
    state->duration = static_cast<float>(body->End());
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  const auto state = Lock();
  if (auto* body = Timeline(state)) {
    body->Extend(seconds);
    state->duration = static_cast<float>(body->End());
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  const auto state = Lock();
  // The callback lands on the end and cannot lengthen the sequence, so the duration stays.
  if (auto* body = Timeline(state)) body->PlaceCallback(body->End(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  const auto state = Lock();
  if (auto* body = Timeline(state)) {
    body->PlaceCallback(std::max(seconds, 0.f), std::move(callback));
    state->duration = static_cast<float>(body->End());
  }
  return *this;
}

namespace detail {

std::shared_ptr<TweenState> LaunchSequence() {
  auto state = Launch(std::make_unique<SequenceBody>(), 0);
  // Children have eases of their own; a curve here would bend the time of the whole timeline.
  state->ease = Ease::Linear;
  return state;
}

}  // namespace detail

}  // namespace engine
