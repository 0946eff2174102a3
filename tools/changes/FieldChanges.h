// The ways a JSON document that the game reads can go wrong, one member at a time: removed, nulled, given
// another type, emptied, zeroed, made huge or negative. A harness walks them all in turn over the replies
// and pushes that the game reads.
#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "core/Json.h"

namespace mutate {

enum class Change { Remove, Null, Mistype, Empty, Zero, Huge, Negative };

/// A member's name or an item's index, from the document's root down.
using Step = std::variant<std::string, std::size_t>;

struct FieldChange {
  std::vector<Step> where;
  Change change = Change::Remove;

  /// For example "/data/gold/num huge".
  std::string Describe() const;
};

/// Every change that fits each member and item below `document`, depth first. Of an array only the first
/// item is walked into: the others have its shape.
std::vector<FieldChange> ChangesOf(const core::Json& document);

/// Carries the change out; false when `where` leads nowhere in this document.
bool Apply(core::Json& document, const FieldChange& change);

}  // namespace mutate
