/*
 * Drives an EventPool by hand, without frames or components. Fire queues an event and Dispatch
 * delivers the queue in order, including what handlers fire meanwhile; FireNow does not wait for a
 * Dispatch. Handlers are found by event id and run in the order they subscribed, for as long as
 * their Subscription lasts. Delivered events go back to a reference pool, from which Create takes
 * them again.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/event/EventPool.h"

namespace framework {
namespace {

using ::testing::ElementsAre;

class NumberEvent final : public Event<NumberEvent> {
 public:
  static std::shared_ptr<NumberEvent> Create(int number) {
    // The event may be a reused one, so number is set on every call.
    auto event = Event::Create();
    event->number = number;
    return event;
  }
  int number = 0;
};

class NoteEvent final : public PayloadEvent<NoteEvent> {};

class EventPoolTest : public ::testing::Test {
 protected:
  /// Notes every number event that reaches this handler.
  engine::Subscription Record(std::vector<int>& into) {
    return pool.Subscribe(NumberEvent::EventId(), [&into](const GameEvent& event) {
      // The cast holds because this handler is subscribed under the id of NumberEvent.
      into.push_back(static_cast<const NumberEvent&>(event).number);
    });
  }

  EventPool pool;
  std::vector<int> heard;
};

TEST_F(EventPoolTest, WhatHandlersFireComesInTheSamePassAfterWhatWasQueued) {
  const auto echo = pool.Subscribe(NumberEvent::EventId(), [&](const GameEvent& event) {
    const int number = static_cast<const NumberEvent&>(event).number;
    // The bound ends the chain: 1 fires 10 and 2 fires 20, but 10 and 20 fire nothing. Without it
    // the same Dispatch would keep finding new events.
    if (number < 10) pool.Fire(nullptr, NumberEvent::Create(number * 10));
  });
  const auto record = Record(heard);
  pool.Fire(nullptr, NumberEvent::Create(1));
  pool.Fire(nullptr, NumberEvent::Create(2));
  EXPECT_TRUE(heard.empty());

  pool.Dispatch();
  EXPECT_THAT(heard, ElementsAre(1, 2, 10, 20));
}

TEST_F(EventPoolTest, AHandlerCanUnsubscribeItselfAndOthersWhileAnEventIsDelivered) {
  std::vector<std::string> calls;
  // Declared ahead of the handlers so that the first one can capture itself and second by
  // reference and cancel both.
  engine::Subscription first;
  engine::Subscription second;
  engine::Subscription third;
  first = pool.Subscribe(NumberEvent::EventId(), [&](const GameEvent&) {
    calls.emplace_back("first");
    first.Cancel();
    second.Cancel();
  });
  second = pool.Subscribe(NumberEvent::EventId(), [&](const GameEvent&) { calls.emplace_back("second"); });
  third = pool.Subscribe(NumberEvent::EventId(), [&](const GameEvent&) { calls.emplace_back("third"); });

  pool.Fire(nullptr, NumberEvent::Create(1));
  pool.Fire(nullptr, NumberEvent::Create(2));
  pool.Dispatch();
  // Event 1 reaches first, which cancels itself and second, and then third; event 2 finds only
  // third.
  EXPECT_THAT(calls, ElementsAre("first", "third", "third"));
}

TEST_F(EventPoolTest, AFailingHandlerEndsOnlyItselfAndHandlersKeepTheirOrder) {
  std::vector<int> later;
  // Subscribed first, so its exception is thrown before the other two handlers have had their
  // turn.
  const auto failing = pool.Subscribe(NumberEvent::EventId(),
                                      [](const GameEvent&) { throw std::runtime_error("handler failed"); });
  const auto record = Record(heard);
  const auto recordLater = Record(later);
  pool.Fire(nullptr, NumberEvent::Create(7));
  pool.Dispatch();
  EXPECT_THAT(heard, ElementsAre(7));
  EXPECT_THAT(later, ElementsAre(7));
}

TEST_F(EventPoolTest, DeliveredEventsGoBackToTheReferencePoolCleared) {
  const NumberEvent* delivered = nullptr;
  int sender = 0;
  const auto subscription = pool.Subscribe(NumberEvent::EventId(), [&](const GameEvent& event) {
    delivered = static_cast<const NumberEvent*>(&event);
    EXPECT_TRUE(event.Sender() == &sender);
  });
  pool.Fire(&sender, NumberEvent::Create(5));
  pool.Dispatch();
  ASSERT_NE(delivered, nullptr);

  const auto again = NumberEvent::Create(0);
  // Only the address of the delivered event is compared; getting the same one back shows that it
  // was returned and reused.
  EXPECT_EQ(again.get(), delivered);
  EXPECT_EQ(again->number, 0);
  EXPECT_FALSE(again->Sender());
  EXPECT_NE(NumberEvent::EventId(), NoteEvent::EventId());
  EXPECT_EQ(again->Id(), NumberEvent::EventId());
}

TEST_F(EventPoolTest, FireNowDeliversBeforeItReturnsAndNobodyListeningIsNoError) {
  const auto record = Record(heard);
  pool.FireNow(nullptr, NumberEvent::Create(3));
  EXPECT_THAT(heard, ElementsAre(3));
  pool.Fire(nullptr, NoteEvent::Create("nobody listens"));
  pool.Dispatch();
  EXPECT_THAT(heard, ElementsAre(3));
}

TEST_F(EventPoolTest, ClosingFromAHandlerDropsTheRestAndLaterFiresDoNothing) {
  const auto closer = pool.Subscribe(NumberEvent::EventId(), [&](const GameEvent& event) {
    // Event 1 is being delivered and event 2 is still queued when the pool closes, so neither
    // reaches record, which subscribed after closer.
    if (static_cast<const NumberEvent&>(event).number == 1) pool.Close();
  });
  const auto record = Record(heard);
  pool.Fire(nullptr, NumberEvent::Create(1));
  pool.Fire(nullptr, NumberEvent::Create(2));
  pool.Dispatch();
  EXPECT_TRUE(heard.empty()) << "a handler after the closing one still ran";

  pool.Fire(nullptr, NumberEvent::Create(3));
  pool.Dispatch();
  EXPECT_TRUE(heard.empty());
  // A closed pool hands out an empty Subscription.
  EXPECT_FALSE(pool.Subscribe(NumberEvent::EventId(), [](const GameEvent&) {}));
}

}  // namespace
}  // namespace framework
