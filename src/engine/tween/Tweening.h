// The tweens that the game starts: moves, scales, turns, fades, shakes, jumps, paths, punches, values,
// sequences and delayed calls. A tween of an object is owned by that object; the others name their owner.
//
//   Sequence wobble = NewSequence(info);
//   wobble.Append(ScaleTo(info, 0.8f, 0.2f)).Append(ScaleTo(info, 1, 0.2f));
//   wobble.SetLoops(-1);
//   DelayedCall(Life(), 0.5f, [this] { Close(); }).SetRealTime();
#pragma once

#include <functional>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Lifetime;
class SceneObject;

/// To a point in world space.
Tween MoveTo(SceneObject& object, Vec2 worldEnd, float seconds);
/// To a point in the parent's space.
Tween LocalMoveTo(SceneObject& object, Vec2 localEnd, float seconds);
/// To an anchored position (see Transform).
Tween AnchorMoveTo(SceneObject& object, Vec2 anchoredEnd, float seconds);
Tween ScaleTo(SceneObject& object, Vec2 end, float seconds);
Tween ScaleTo(SceneObject& object, float end, float seconds);
/// To a local rotation in degrees, the long way round if that is how far it is: -1800 turns five times.
Tween RotateTo(SceneObject& object, float degrees, float seconds);

/// The alpha of a graphic's colour.
Tween FadeTo(Graphic& graphic, float alpha, float seconds);
Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween ColorTo(Graphic& graphic, Color end, float seconds);

struct ShakeOptions {
  float strength = 15;    ///< Farthest offset, in units (degrees for a turn, fractions for a scale).
  int vibrato = 10;       ///< Shakes a second.
  float randomness = 90;  ///< Degrees by which each shake may turn away from going straight back.
  bool snapping = false;  ///< Whole units only.
  bool fadeOut = true;    ///< Shakes die down towards the end.
};
/// Shakes the local position about where it is; it ends where it began.
Tween ShakePosition(SceneObject& object, float seconds, const ShakeOptions& options = {});
Tween ShakeRotation(SceneObject& object, float seconds, const ShakeOptions& options = {});
Tween ShakeScale(SceneObject& object, float seconds, const ShakeOptions& options = {});

/// Punches the value away by `punch` and lets it spring back, `vibrato` times; `elasticity` (0 to 1) is how
/// far it swings past its rest.
Tween PunchPosition(SceneObject& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(SceneObject& object, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, float punch, float seconds, int vibrato = 10, float elasticity = 1);

/// To a world point in `jumps` hops of `height` units.
Tween JumpTo(SceneObject& object, Vec2 worldEnd, float height, int jumps, float seconds);

enum class PathShape {
  Straight,  ///< Straight lines between the points.
  Curved,    ///< A smooth curve through every point.
};
/// Along world points, from where the object is, at an even speed. `resolution` is the number of samples
/// a stretch that measure a curve's length.
Tween PathTo(SceneObject& object, std::vector<Vec2> worldPoints, float seconds,
             PathShape shape = PathShape::Curved, int resolution = 10);

/// Calls `set` with values from `from` to `to`.
Tween ValueTo(Lifetime& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween ValueTo(Lifetime& owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set);
Tween ValueTo(Lifetime& owner, Color from, Color to, float seconds, std::function<void(Color)> set);
/// From what `get` answers when the tween begins.
Tween ValueTo(Lifetime& owner, std::function<float()> get, std::function<void(float)> set, float to,
              float seconds);

/// Calls back after `seconds`.
Tween DelayedCall(Lifetime& owner, float seconds, std::function<void()> callback);

Sequence NewSequence(Lifetime& owner);
/// A sequence that `target` owns and that KillTweensOf(target) ends.
Sequence NewSequence(SceneObject& target);

/// Ends the tweens of the object (not those of its children), completing them if asked; answers how many.
int KillTweensOf(SceneObject& object, bool complete = false);

}  // namespace engine
