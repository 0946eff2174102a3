/*
 * Builds the bodies that tweens run on and the functions that start them. A body reads its
 * starting value in Begin() and writes the value for a given progress in Apply(), so Begin() has
 * to come first. The starting functions wrap a getter and setter, or a ready body, pass it to
 * detail::Launch(), and then tie the resulting state to an owner: a SceneObject through `target`
 * and `hasTarget`, or a Lifetime through SetOwner(). Bodies reach their objects through handles,
 * and rely on that ownership to end the tween once the object is gone.
 */
#include "engine/tween/Tweening.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/Random.h"
#include "engine/Engine.h"
#include "engine/Lerp.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

using detail::TweenBody;
using detail::TweenState;

constexpr float kPi = std::numbers::pi_v<float>;

// Sums the channels without clamping, so a relative colour tween can use negative offsets to lower
// a channel.
Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
// Serves float and Vec2. A Color takes the overload above, since a plain function wins over a
// template that matches equally well.
template <class T>
T Add(T a, T b) {
  return a + b;
}

/// From the value that `get` answers at the start to `end`.
template <class T>
class ValueBody final : public TweenBody {
 public:
  // An empty `alive` counts as alive, which leaves the end of the tween to its target or Lifetime.
  ValueBody(std::function<T()> get, std::function<void(T)> set, T end, std::function<bool()> alive = nullptr)
      : m_Get(std::move(get)), m_Set(std::move(set)), m_End(end), m_Alive(std::move(alive)) {}

  // A relative end becomes absolute here: start 3 and end 2 give 5. The sum replaces m_End, so a
  // second call would add the start again.
  void Begin(bool relative) override {
    m_Start = m_Get();
    if (relative) m_End = Add(m_Start, m_End);
  }
  // Progress outside 0 to 1, as an overshooting ease gives, goes through Lerp like the values
  // between.
  void Apply(float progress, bool /*reversed*/) override {
    // The end itself, not a sum that float error leaves beside it.
    m_Set(progress == 1 ? m_End : progress == 0 ? m_Start : Lerp(m_Start, m_End, progress));
  }
  bool IsAlive() const override { return !m_Alive || m_Alive(); }

 private:
  std::function<T()> m_Get;
  std::function<void(T)> m_Set;
  T m_Start{};
  T m_End;
  std::function<bool()> m_Alive;
};

Transform& TransformOf(const Handle<SceneObject>& object) {
  return object->GetTransform();
}

/// A tween of one of the object's values, owned by the object.
template <class T, class Get, class Set>
Tween OfObject(SceneObject& object, T end, float seconds, Get get, Set set) {
  // The lambdas copy the handle, so the stored callbacks hold no reference to the object. They
  // need no check of their own because the object is also the tween's target.
  const Handle<SceneObject> handle(object);
  auto body =
      std::make_unique<ValueBody<T>>([handle, get] { return get(TransformOf(handle)); },
                                     [handle, set](T value) { set(TransformOf(handle), value); }, end);
  auto state = detail::Launch(std::move(body), seconds);
  // The target can be set after the launch because Tweens::Update() passes over a tween in the
  // frame it was born.
  state->target = handle;
  state->hasTarget = true;
  return Tween(state);
}

/// A tween of a component's value, owned by the component's object.
template <class C, class T, class Get, class Set>
Tween OfComponent(C& component, T end, float seconds, Get get, Set set) {
  // A component can go while its object stays, so the body gets a liveness check on the component
  // besides the target set below.
  const Handle<C> handle(component);
  auto body = std::make_unique<ValueBody<T>>([handle, get] { return get(*handle); },
                                             [handle, set](T value) { set(*handle, value); }, end,
                                             [handle] { return static_cast<bool>(handle); });
  auto state = detail::Launch(std::move(body), seconds);
  state->target = Handle<SceneObject>(component.Object());
  state->hasTarget = true;
  return Tween(state);
}

// Leaves `hasTarget` false, so KillTweensOf() passes over such a tween unless SetTarget() is
// called on it too.
Tween Owned(std::shared_ptr<TweenState> state, Lifetime& owner) {
  Tween tween(state);
  tween.SetOwner(owner);
  return tween;
}

// For bodies that read and write the object themselves. The object given here must be the one the
// body holds, since the body dereferences its handle unchecked.
Tween OfBody(SceneObject& object, std::unique_ptr<TweenBody> body, float seconds) {
  auto state = detail::Launch(std::move(body), seconds);
  state->target = Handle<SceneObject>(object);
  state->hasTarget = true;
  return Tween(state);
}

/// Changes one value of an object by an offset from where it was at the start, and puts it back at the end.
template <class T>
class OffsetBody : public TweenBody {
 public:
  using Get = T (*)(const Transform&);
  using Set = void (*)(Transform&, T);

  OffsetBody(SceneObject& object, Get get, Set set) : m_Object(object), m_Get(get), m_Set(set) {}

  // The relative flag has no effect: the values are offsets from the start in any case.
  void Begin(bool /*relative*/) override { m_Start = m_Get(m_Object->GetTransform()); }
  // From progress 1 on the offset is zero whatever Offset() would answer, so the start value comes
  // back without leftover error.
  void Apply(float progress, bool /*reversed*/) override {
    m_Set(m_Object->GetTransform(), Add(m_Start, progress >= 1 ? T{} : Offset(progress)));
  }

 protected:
  // Asked only for progress below 1; Apply() handles the end.
  virtual T Offset(float progress) const = 0;

 private:
  Handle<SceneObject> m_Object;
  Get m_Get;
  Set m_Set;
  T m_Start{};
};

// This and the five accessors below are plain functions because OffsetBody stores function
// pointers; OfObject() accepts them as well.
Vec2 GetLocal(const Transform& t) {
  return t.LocalPosition();
}
void SetLocal(Transform& t, Vec2 v) {
  t.SetLocalPosition(v);
}
Vec2 GetScale(const Transform& t) {
  return t.LocalScale();
}
void SetScale(Transform& t, Vec2 v) {
  t.SetLocalScale(v);
}
float GetTurn(const Transform& t) {
  return t.LocalRotation();
}
void SetTurn(Transform& t, float v) {
  t.SetLocalRotation(v);
}

/// Random offsets, each heading roughly back across the rest point, joined by straight lines.
template <class T>
class ShakeBody final : public OffsetBody<T> {
 public:
  // Picks every point up front, so Offset() only interpolates and each loop repeats the same
  // shake. `seconds` serves only to count the shakes and should match the tween's duration.
  ShakeBody(SceneObject& object, typename OffsetBody<T>::Get get, typename OffsetBody<T>::Set set,
            float seconds, const ShakeOptions& options)
      : OffsetBody<T>(object, get, set), m_Snapping(options.snapping) {
    core::Random& random = Engine::Current().GetRandom();
    // A vibrato of 10 over 0.5 seconds gives 5 shakes; very short tweens still get 2.
    const int count = std::max(2, static_cast<int>(std::lround(options.vibrato * seconds)));
    float angle = random.Real(0, 360);
    for (int i = 0; i < count; ++i) {
      // With fadeOut, strength 15 and 5 shakes reach 15, 12, 9, 6 and 3.
      const float strength =
          options.fadeOut ? options.strength * (1 - static_cast<float>(i) / count) : options.strength;
      // Half a turn, give or take half of `randomness`: a value of 90 turns by 135 to 225 degrees.
      if (i > 0) angle += 180 + random.Real(-options.randomness, options.randomness) / 2;
      const float radians = angle * kPi / 180;
      if constexpr (std::is_same_v<T, float>) {
        // A single number has no direction to turn, so the sign alternates and the size varies
        // between half and full strength.
        m_Points.push_back(strength * (i % 2 == 0 ? 1.f : -1.f) * random.Real(0.5f, 1));
      } else {
        m_Points.push_back(Vec2(std::cos(radians), std::sin(radians)) * strength);
      }
    }
    // The closing rest point makes the last stretch glide home. Without it the value would jump
    // back when Apply() switches to the zero offset.
    m_Points.push_back(T{});
  }

 protected:
  T Offset(float progress) const override {
    // The first stretch runs out from the rest point.
    const float place = progress * static_cast<float>(m_Points.size());
    // With 6 points, progress 0.25 gives place 1.5: halfway from point 0 to point 1. The minimum
    // keeps the index on the last point if rounding brings the product up to the size.
    const auto index = std::min(static_cast<std::size_t>(place), m_Points.size() - 1);
    const T from = index == 0 ? T{} : m_Points[index - 1];
    T value = Lerp(from, m_Points[index], place - static_cast<float>(index));
    // Rounds the offset, not the final value, so an object resting at 0.5 moves by whole units and
    // stays on halves.
    if (m_Snapping) {
      if constexpr (std::is_same_v<T, float>) {
        value = std::round(value);
      } else {
        value = {std::round(value.x), std::round(value.y)};
      }
    }
    return value;
  }

 private:
  std::vector<T> m_Points;
  bool m_Snapping;
};

// A sine of `vibrato` half waves that fades in a straight line to zero. Odd half waves go towards
// the punch, even ones swing past the rest point.
template <class T>
class PunchBody final : public OffsetBody<T> {
 public:
  PunchBody(SceneObject& object, typename OffsetBody<T>::Get get, typename OffsetBody<T>::Set set, T punch,
            int vibrato, float elasticity)
      : OffsetBody<T>(object, get, set),
        m_Punch(punch),
        m_Vibrato(std::max(vibrato, 1)),
        m_Elasticity(std::clamp(elasticity, 0.f, 1.f)) {}

 protected:
  T Offset(float progress) const override {
    float wave = std::sin(progress * kPi * static_cast<float>(m_Vibrato));
    // Only the swing past the rest point is scaled; elasticity 0 removes it. Punch 10, vibrato 2
    // and elasticity 0.5 give 7.5 at progress 0.25 and -1.25 at progress 0.75.
    if (wave < 0) wave *= m_Elasticity;
    return m_Punch * (wave * (1 - progress));
  }

 private:
  T m_Punch;
  int m_Vibrato;
  float m_Elasticity;
};

// Moves in a straight line in world space and adds a parabola to y for each hop.
class JumpBody final : public TweenBody {
 public:
  JumpBody(SceneObject& object, Vec2 end, float height, int jumps)
      : m_Object(object), m_End(end), m_Height(height), m_Jumps(std::max(jumps, 1)) {}

  void Begin(bool relative) override {
    m_Start = m_Object->GetTransform().WorldPosition();
    if (relative) m_End += m_Start;
  }
  void Apply(float progress, bool /*reversed*/) override {
    const float hop = progress * static_cast<float>(m_Jumps);
    const float within = hop - std::floor(hop);
    // The factor 4 makes the peak equal m_Height, since within * (1 - within) is at most 0.25.
    // With 2 jumps, progress 0.25 is the top of the first hop. Past the end the lift stays zero,
    // so an overshooting ease starts no extra hop.
    const float lift = progress >= 1 ? 0 : 4 * within * (1 - within) * m_Height;
    m_Object->GetTransform().SetWorldPosition(Lerp(m_Start, m_End, progress) + Vec2(0, lift));
  }

 private:
  Handle<SceneObject> m_Object;
  Vec2 m_Start{};
  Vec2 m_End;
  float m_Height;
  int m_Jumps;
};

// Answers p1 at t = 0 and p2 at t = 1. The outer points only set the slopes there, (p2 - p0) / 2
// and (p3 - p1) / 2, so neighbouring stretches join smoothly.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

// Begin() turns the points into a chain of samples with running lengths. Apply() looks up a
// position by distance, so equal steps of progress cover equal lengths however unevenly the
// samples lie.
class PathBody final : public TweenBody {
 public:
  PathBody(SceneObject& object, std::vector<Vec2> points, PathShape shape, int resolution)
      : m_Object(object), m_Given(std::move(points)), m_Shape(shape), m_Resolution(std::max(resolution, 1)) {}

  void Begin(bool relative) override {
    const Vec2 start = m_Object->GetTransform().WorldPosition();
    std::vector<Vec2> points{start};
    for (Vec2 point : m_Given) {
      // Shifts the loop's copy; m_Given keeps the offsets as they were passed in.
      if (relative) point += start;
      // Drops a point that repeats the one before, including a first point where the object
      // already stands, since it would add a stretch without length.
      if (Length(point - points.back()) > 1e-4f) points.push_back(point);
    }
    m_Samples.clear();
    // Start and one other point make a straight line in either shape.
    if (m_Shape == PathShape::Straight || points.size() < 3) {
      m_Samples = points;
    } else {
      for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The first and last stretch lack an outer neighbour, so their own end point stands in for
        // it.
        const Vec2 p0 = i == 0 ? points[0] : points[i - 1];
        const Vec2 p3 = i + 2 < points.size() ? points[i + 2] : points[i + 1];
        // Stops short of t = 1, which the next stretch supplies as its t = 0; only the final point
        // is added afterwards. Three points at resolution 10 give 21 samples.
        for (int s = 0; s < m_Resolution; ++s) {
          m_Samples.push_back(
              CatmullRom(p0, points[i], points[i + 1], p3, static_cast<float>(s) / m_Resolution));
        }
      }
      m_Samples.push_back(points.back());
    }
    // m_Lengths[i] is the distance along the path to m_Samples[i], so both vectors have the same
    // size.
    m_Lengths.assign(1, 0.f);
    for (std::size_t i = 1; i < m_Samples.size(); ++i) {
      m_Lengths.push_back(m_Lengths.back() + Length(m_Samples[i] - m_Samples[i - 1]));
    }
  }

  void Apply(float progress, bool /*reversed*/) override {
    // A single sample means that every point lay at the start, which leaves no stretch to search.
    if (m_Samples.size() < 2 || m_Lengths.back() <= 0) {
      if (!m_Samples.empty()) m_Object->GetTransform().SetWorldPosition(m_Samples.back());
      return;
    }
    // The clamp holds an overshooting ease at the ends of the path.
    const float distance = std::clamp(progress, 0.f, 1.f) * m_Lengths.back();
    // Leaving out the first and last entries keeps the index from 1 to the last, so i - 1 is
    // valid. With lengths 0, 10, 30 and distance 15 the search ends at index 2, and t is 5 / 20 =
    // 0.25.
    const auto after = std::lower_bound(m_Lengths.begin() + 1, m_Lengths.end() - 1, distance);
    const auto i = static_cast<std::size_t>(after - m_Lengths.begin());
    const float stretch = m_Lengths[i] - m_Lengths[i - 1];
    const float t = stretch > 0 ? (distance - m_Lengths[i - 1]) / stretch : 1;
    m_Object->GetTransform().SetWorldPosition(progress >= 1 ? m_Samples.back()
                                                            : Lerp(m_Samples[i - 1], m_Samples[i], t));
  }

 private:
  Handle<SceneObject> m_Object;
  std::vector<Vec2> m_Given;
  PathShape m_Shape;
  int m_Resolution;
  std::vector<Vec2> m_Samples;
  std::vector<float> m_Lengths;
};

// The getter answers the fixed `from`, so with SetRelative() `to` counts as an offset from it.
template <class T>
Tween Value(Lifetime& owner, T from, T to, float seconds, std::function<void(T)> set) {
  auto body = std::make_unique<ValueBody<T>>([from] { return from; }, std::move(set), to);
  return Owned(detail::Launch(std::move(body), seconds), owner);
}

}  // namespace

Tween MoveTo(SceneObject& object, Vec2 worldEnd, float seconds) {
  return OfObject(
      object, worldEnd, seconds, [](Transform& t) { return t.WorldPosition(); },
      [](Transform& t, Vec2 v) { t.SetWorldPosition(v); });
}

Tween LocalMoveTo(SceneObject& object, Vec2 localEnd, float seconds) {
  return OfObject(object, localEnd, seconds, GetLocal, SetLocal);
}

Tween AnchorMoveTo(SceneObject& object, Vec2 anchoredEnd, float seconds) {
  return OfObject(
      object, anchoredEnd, seconds, [](Transform& t) { return t.AnchoredPosition(); },
      [](Transform& t, Vec2 v) { t.SetAnchoredPosition(v); });
}

Tween ScaleTo(SceneObject& object, Vec2 end, float seconds) {
  return OfObject(object, end, seconds, GetScale, SetScale);
}

Tween ScaleTo(SceneObject& object, float end, float seconds) {
  return ScaleTo(object, Vec2(end), seconds);
}

// Degrees are blended as plain numbers without wrapping: from 350 to 10 it turns back through 340.
Tween RotateTo(SceneObject& object, float degrees, float seconds) {
  return OfObject(object, degrees, seconds, GetTurn, SetTurn);
}

Tween FadeTo(Graphic& graphic, float alpha, float seconds) {
  return OfComponent(
      graphic, alpha, seconds, [](Graphic& g) { return g.Alpha(); },
      [](Graphic& g, float a) { g.SetAlpha(a); });
}

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
  return OfComponent(
      group, alpha, seconds, [](CanvasGroup& g) { return g.Alpha(); },
      [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

Tween ColorTo(Graphic& graphic, Color end, float seconds) {
  return OfComponent(
      graphic, end, seconds, [](Graphic& g) { return g.GetColor(); },
      [](Graphic& g, Color c) { g.SetColor(c); });
}

// The body already shapes the motion over time, so the ease is linear; another would crowd the
// shakes together in places. The punches and jumps below do the same.
Tween ShakePosition(SceneObject& object, float seconds, const ShakeOptions& options) {
  return OfBody(object, std::make_unique<ShakeBody<Vec2>>(object, GetLocal, SetLocal, seconds, options),
                seconds)
      .SetEase(Ease::Linear);
}

Tween ShakeRotation(SceneObject& object, float seconds, const ShakeOptions& options) {
  return OfBody(object, std::make_unique<ShakeBody<float>>(object, GetTurn, SetTurn, seconds, options),
                seconds)
      .SetEase(Ease::Linear);
}

Tween ShakeScale(SceneObject& object, float seconds, const ShakeOptions& options) {
  return OfBody(object, std::make_unique<ShakeBody<Vec2>>(object, GetScale, SetScale, seconds, options),
                seconds)
      .SetEase(Ease::Linear);
}

Tween PunchPosition(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return OfBody(object,
                std::make_unique<PunchBody<Vec2>>(object, GetLocal, SetLocal, punch, vibrato, elasticity),
                seconds)
      .SetEase(Ease::Linear);
}

Tween PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return OfBody(object,
                std::make_unique<PunchBody<Vec2>>(object, GetScale, SetScale, punch, vibrato, elasticity),
                seconds)
      .SetEase(Ease::Linear);
}

Tween PunchRotation(SceneObject& object, float punch, float seconds, int vibrato, float elasticity) {
  return OfBody(object,
                std::make_unique<PunchBody<float>>(object, GetTurn, SetTurn, punch, vibrato, elasticity),
                seconds)
      .SetEase(Ease::Linear);
}

Tween JumpTo(SceneObject& object, Vec2 worldEnd, float height, int jumps, float seconds) {
  return OfBody(object, std::make_unique<JumpBody>(object, worldEnd, height, jumps), seconds)
      .SetEase(Ease::Linear);
}

// Sets no ease of its own. An ease changes the pace along the path, not its shape.
Tween PathTo(SceneObject& object, std::vector<Vec2> worldPoints, float seconds, PathShape shape,
             int resolution) {
  return OfBody(object, std::make_unique<PathBody>(object, std::move(worldPoints), shape, resolution),
                seconds);
}

Tween ValueTo(Lifetime& owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Value(owner, from, to, seconds, std::move(set));
}

Tween ValueTo(Lifetime& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
  return Value(owner, from, to, seconds, std::move(set));
}

Tween ValueTo(Lifetime& owner, Color from, Color to, float seconds, std::function<void(Color)> set) {
  return Value(owner, from, to, seconds, std::move(set));
}

// `get` is called once, in Begin(), so it sees the value left after any delay.
Tween ValueTo(Lifetime& owner, std::function<float()> get, std::function<void(float)> set, float to,
              float seconds) {
  auto body = std::make_unique<ValueBody<float>>(std::move(get), std::move(set), to);
  return Owned(detail::Launch(std::move(body), seconds), owner);
}

// Without a body the tween is a bare timer. Kill() drops the call, while Complete() makes it at
// once.
Tween DelayedCall(Lifetime& owner, float seconds, std::function<void()> callback) {
  return Owned(detail::Launch(nullptr, seconds), owner).SetEase(Ease::Linear).OnComplete(std::move(callback));
}

Sequence NewSequence(Lifetime& owner) {
  Sequence sequence(detail::LaunchSequence());
  // A statement of its own, since SetOwner() answers a Tween& and chaining it would lose the
  // Sequence type.
  sequence.SetOwner(owner);
  return sequence;
}

Sequence NewSequence(SceneObject& target) {
  Sequence sequence(detail::LaunchSequence());
  sequence.SetTarget(target);
  return sequence;
}

int KillTweensOf(SceneObject& object, bool complete) {
  return Engine::Current().GetTweens().KillTweensOf(object, complete);
}

}  // namespace engine
