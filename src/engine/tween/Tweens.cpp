/*
 * Keeps the running tweens in one list, which Add() extends and Update() steps once a frame.
 * Callbacks can start or end tweens in the middle of a loop, so ending one only marks it `done`,
 * and Update() erases marked and nested entries after its loop.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenState.h"

namespace engine {

Tweens::~Tweens() {
  Clear();
}

void Tweens::Add(std::shared_ptr<detail::TweenState> tween) {
  m_Tweens.push_back(std::move(tween));
}

void Tweens::Update(const FrameTime& time, const SceneObject* foreground, float foregroundDelta) {
  // Callbacks may start, end or place tweens: those started now wait for the next frame.
  const std::size_t count = m_Tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the pointer, since a callback that adds a tween may move the vector's storage.
    const std::shared_ptr<detail::TweenState> tween = m_Tweens[i];
    if (tween->done || tween->nested || tween->bornInFrame >= time.frame) continue;
    if (!tween->IsAlive()) {
      tween->done = true;
      continue;
    }
    if (tween->paused) continue;

    float delta = tween->realTime ? time.realDelta : time.delta;
    if (foreground) {
      // In this mode a tween without a target stands still, even one on real time.
      const SceneObject* target = tween->target.Get();
      if (!target || !target->IsInside(*foreground)) continue;
      delta = foregroundDelta;
    }
    if (tween->Advance(delta)) tween->End(false);
  }
  std::erase_if(m_Tweens, [](const auto& tween) { return tween->done || tween->nested; });
}

int Tweens::KillTweensOf(const SceneObject& target, bool complete) {
  int killed = 0;
  // Loops over a copy, because End() can run callbacks that add tweens.
  const auto tweens = m_Tweens;
  for (const auto& tween : tweens) {
    // Nested tweens are left to their sequence and not counted.
    if (tween->done || tween->nested || !tween->hasTarget || tween->target.Get() != &target) continue;
    tween->End(complete);
    ++killed;
  }
  return killed;
}

void Tweens::Clear() {
  const auto tweens = std::exchange(m_Tweens, {});
  for (const auto& tween : tweens) tween->done = true;
}

std::size_t Tweens::Count() const {
  return static_cast<std::size_t>(std::count_if(
      m_Tweens.begin(), m_Tweens.end(), [](const auto& tween) { return !tween->done && !tween->nested; }));
}

}  // namespace engine
