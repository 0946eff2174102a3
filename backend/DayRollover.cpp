#include "backend/DayRollover.h"

#include "backend/BackendTime.h"

namespace backend {

std::int64_t StartOfDay(std::int64_t unixSeconds) {
  const std::int64_t into = ((unixSeconds % kSecondsADay) + kSecondsADay) % kSecondsADay;
  return unixSeconds - into;
}

int DayOf(std::int64_t unixSeconds) {
  return static_cast<int>(StartOfDay(unixSeconds) / kSecondsADay);
}

int SecondsLeftToday(std::int64_t unixSeconds) {
  return static_cast<int>(StartOfDay(unixSeconds) + kSecondsADay - unixSeconds);
}

bool RollOverDay(Player& player, std::int64_t now) {
  const int today = DayOf(now);
  if (player.today.day == today) return false;
  // The wheel has to tell the client that the day changed, unless this is the player's first day.
  const bool known = player.today.day != 0;
  player.today = Today{.day = today, .unannounced = known};
  return true;
}

}  // namespace backend
