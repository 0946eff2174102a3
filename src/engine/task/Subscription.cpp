/*
 * Hands on or runs a cancel function, leaving its former holder empty.
 */
#include "engine/task/Subscription.h"

#include "engine/task/Guarded.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Cancel();
    m_Cancel = std::exchange(other.m_Cancel, nullptr);
  }
  return *this;
}

void Subscription::Cancel() noexcept {
  // Emptied before the call, so re-entry finds nothing to cancel.
  if (const auto cancel = std::exchange(m_Cancel, nullptr)) Guarded("a cancellation", cancel);
}

}  // namespace engine
