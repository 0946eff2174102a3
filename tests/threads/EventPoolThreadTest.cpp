// Whatever crosses threads runs under the thread sanitizer as well as here.
#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "framework/event/EventPool.h"

namespace framework {
namespace {

class NumberEvent final : public Event<NumberEvent> {
 public:
  static std::shared_ptr<NumberEvent> Create(int number) {
    auto event = Event::Create();
    event->number = number;
    return event;
  }
  int number = 0;
};

class EventPoolTest : public ::testing::Test {
 protected:
  EventPool pool;
  // Has no lock, because handlers run on the thread that dispatches and the tests read it there
  // too.
  std::vector<int> heard;
};

TEST_F(EventPoolTest, EventsFromAnotherThreadArriveInOrderOnlyWhenTheMainThreadDispatches) {
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  const auto subscription = pool.Subscribe(NumberEvent::EventId(), [&](const GameEvent& event) {
    threads.push_back(std::this_thread::get_id());
    heard.push_back(static_cast<const NumberEvent&>(event).number);
  });

  std::thread first([&] {
    for (int i = 1; i <= 100; ++i) pool.Fire(nullptr, NumberEvent::Create(i));
  });
  // Joined before the check, so all 100 events have been fired by then and an empty list means
  // that they are waiting, not late.
  first.join();
  EXPECT_TRUE(heard.empty()) << "a handler ran inside Fire";

  std::thread worker([&] {
    for (int i = 101; i <= 200; ++i) pool.Fire(nullptr, NumberEvent::Create(i));
  });
  for (int i = 0; i < 50; ++i) {
    // -1 marks this thread's own events, so that they can be told from the worker's numbers later.
    pool.Fire(nullptr, NumberEvent::Create(-1));
    // Happens at i = 0, 10, 20, 30 and 40, five times, while the worker may be in the middle of
    // firing.
    if (i % 10 == 0) pool.Dispatch();  // delivering while the other thread fires
  }
  worker.join();
  // Takes what the worker fired after the last pass. 100 + 100 + 50 = 250 events must have arrived
  // in all, none lost and none twice.
  pool.Dispatch();
  ASSERT_EQ(heard.size(), 250u);
  std::vector<int> fromWorker;
  for (int number : heard) {
    if (number > 0) fromWorker.push_back(number);
  }
  ASSERT_EQ(fromWorker.size(), 200u);
  // Order is promised for the events of one thread. How the worker's mix with this thread's is
  // left open, so the -1 entries were filtered out first.
  for (int i = 0; i < 200; ++i) EXPECT_EQ(fromWorker[i], i + 1);
  for (const auto& thread : threads) EXPECT_EQ(thread, mainThread);

  pool.Dispatch();
  EXPECT_EQ(heard.size(), 250u) << "the queue was not emptied";
}

TEST_F(EventPoolTest, ADispatchEndsWhileAnotherThreadKeepsFiringAndClosingDropsTheRest) {
  const auto subscription = pool.Subscribe(NumberEvent::EventId(), [&](const GameEvent& event) {
    heard.push_back(static_cast<const NumberEvent&>(event).number);
  });
  std::atomic<bool> closed = false;
  std::atomic<int> fired = 0;
  std::thread worker([&] {
    // Fires without a pause, so a Dispatch that ran until the queue was empty might never return.
    while (!closed) {
      pool.Fire(nullptr, NumberEvent::Create(1));
      ++fired;
    }
    for (int i = 0; i < 100; ++i) pool.Fire(nullptr, NumberEvent::Create(2));
  });
  while (fired < 1000) std::this_thread::yield();
  for (int pass = 0; pass < 3; ++pass) pool.Dispatch();  // each returns, though the worker never stops
  EXPECT_FALSE(heard.empty());
  // Closed before the worker is told, so it may still fire into a closed pool, and its 100 events
  // of number 2 certainly do.
  pool.Close();
  closed = true;
  worker.join();

  // Forgets what was heard before the closing. Anything heard after this line would have come from
  // a closed pool.
  heard.clear();
  pool.Dispatch();
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace framework
