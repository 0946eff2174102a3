// The backend's day: it ends at midnight (UTC), and what a player did today starts again.
#pragma once

#include <cstdint>

#include "backend/Player.h"

namespace backend {

/// Days since 1970.
int DayOf(std::int64_t unixSeconds);
/// The Unix time at which the day of `unixSeconds` began.
std::int64_t StartOfDay(std::int64_t unixSeconds);
/// From 1 to 86400.
int SecondsLeftToday(std::int64_t unixSeconds);

/// Starts the player's day afresh when it is not today's; answers whether it did.
bool RollOverDay(Player& player, std::int64_t now);

}  // namespace backend
