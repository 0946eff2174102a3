// Bends a text's characters along a curve: from its left end (time 0) to its right end (time 1) each is
// raised by the curve's value times a scale and turned with the curve's slope.
#pragma once

#include <cstddef>
#include <limits>

#include "engine/ui/Text.h"
#include "ui/AnimationCurve.h"

namespace ui {

/// The bend for the text as it is laid out now. Characters from `bentCount` on stay where they are.
engine::Text::Bend CurveBend(const engine::Text& text, AnimationCurve curve, float scale,
                             std::size_t bentCount = std::numeric_limits<std::size_t>::max());

}  // namespace ui
