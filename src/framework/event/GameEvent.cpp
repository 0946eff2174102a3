/*
 * Hands out event class ids from one atomic counter, starting at 1.
 */
#include "framework/event/GameEvent.h"

#include <atomic>

namespace framework {

int GameEvent::NextEventId() {
  static std::atomic<int> lastId = 0;
  return ++lastId;
}

}  // namespace framework
