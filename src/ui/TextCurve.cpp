/*
 * Builds a function that lifts and turns each character of a text along a curve. The text's extent
 * is measured once and copied into that function, so a changed layout needs a new bend.
 */
#include "ui/TextCurve.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/scene/Transform.h"

namespace ui {

engine::Text::Bend CurveBend(const engine::Text& text, AnimationCurve curve, float scale,
                             std::size_t bentCount) {
  engine::Rect bounds = text.GetTransform().LocalRect();
  // The characters' boxes give the extent in x; an empty layout keeps the transform's rectangle.
  if (const auto& placed = text.Layout().characters; !placed.empty()) {
    bounds.min.x = placed.front().box.min.x;
    bounds.max.x = placed.front().box.max.x;
    for (const engine::PlacedCharacter& character : placed) {
      bounds.min.x = std::min(bounds.min.x, character.box.min.x);
      bounds.max.x = std::max(bounds.max.x, character.box.max.x);
    }
  }
  return [curve = std::move(curve), scale, bounds, bentCount](std::size_t index,
                                                              const engine::PlacedCharacter& character) {
    if (index >= bentCount) return engine::Affine{};
    // At least 1, so that an empty text can't cause a division by zero.
    const float width = std::max(bounds.Width(), 1.f);
    const engine::Vec2 pivot{character.box.Centre().x, character.baseline};
    const float time = (pivot.x - bounds.min.x) / width;
    const float rise = curve.Evaluate(time) * scale;
    // The slope across 0.02 of the time: at width 200 that is 4 units, so a rise of 1 gives 0.25,
    // about 14 degrees.
    const float slope =
        (curve.Evaluate(time + 0.01f) - curve.Evaluate(time - 0.01f)) * scale / (0.02f * width);
    const float degrees = std::atan(slope) * 180 / std::numbers::pi_v<float>;
    const engine::Affine turn = engine::Affine::From({pivot.x, pivot.y + rise}, degrees, {1, 1});
    // Moves the pivot to the origin first, so the character turns about its baseline's centre.
    return turn * engine::Affine::From(-pivot, 0, {1, 1});
  };
}

}  // namespace ui
