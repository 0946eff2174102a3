/*
 * Converts between ad outcomes and their words through one table read in both directions, so a
 * name always parses back to its outcome.
 */
#include "platform/desktop/AdOutcome.h"

#include <array>
#include <utility>

namespace platform::desktop {
namespace {

constexpr std::array<std::pair<std::string_view, AdOutcome>, 5> kNames{{{"player", AdOutcome::Player},
                                                                        {"reward", AdOutcome::Reward},
                                                                        {"close", AdOutcome::Close},
                                                                        {"fail", AdOutcome::Fail},
                                                                        {"none", AdOutcome::None}}};

}  // namespace

std::optional<AdOutcome> ParseAdOutcome(std::string_view word) {
  for (const auto& [name, outcome] : kNames) {
    if (name == word) return outcome;
  }
  // Matching is exact: "Close" or an empty word gives nullopt, and the caller picks the fallback.
  return std::nullopt;
}

std::string_view NameOf(AdOutcome outcome) {
  for (const auto& [name, value] : kNames) {
    if (value == outcome) return name;
  }
  // Reached only by a value that is no enumerator, as the table lists all five.
  return "player";
}

}  // namespace platform::desktop
