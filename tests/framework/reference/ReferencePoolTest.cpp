#include <vector>

#include <gtest/gtest.h>

#include "framework/event/GameEvent.h"
#include "framework/reference/ReferencePool.h"
#include "framework/reference/Variable.h"

namespace framework {
namespace {

class HoldingEvent final : public PayloadEvent<HoldingEvent> {};

TEST(ReferencePoolTest, ObjectsComeBackClearedAlsoWhenTheyHoldOtherPooledObjects) {
  // More than the pool keeps, each holding a pooled variable that goes back while its holder is cleared.
  std::vector<std::shared_ptr<HoldingEvent>> events;
  for (int i = 0; i < 300; ++i) {
    events.push_back(HoldingEvent::Create(Var<int>::Create(i)));
    events.back()->SerialId = i;
  }
  const HoldingEvent* first = events.front().get();
  events.erase(events.begin());
  events.clear();

  const auto again = HoldingEvent::Create();
  EXPECT_NE(again.get(), first) << "the last one back was not the first one out";
  EXPECT_EQ(again->SerialId, 0);
  EXPECT_FALSE(again->userData);
  const auto variable = Var<int>::Create(0);
  EXPECT_EQ(variable->value, 0);
}

}  // namespace
}  // namespace framework
