/*
 * Checks that handlers run in order and stop with their owner, even when a handler changes or
 * destroys the event being raised. A subscription is tied to a Lifetime object, which both ends it
 * and identifies it for Unsubscribe.
 */
#include "engine/base/event.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/world.h"
#include "support/test_game.h"

namespace {
struct Owner : Lifetime {};
}  // namespace

TEST(Event, CallsInOrderAndAHandlerAddedDuringARaiseWaitsForTheNext) {
    Event<int> event;
    Owner a, b;
    std::vector<std::string> calls;
    event.Subscribe(a, [&](int v) {
        calls.push_back("a" + std::to_string(v));
        // Added while the raise is under way. With a single raise, no entry starting with "late"
        // may be recorded.
        event.Subscribe(b, [&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    event.Subscribe(b, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, ASubscriptionEndsWithItsOwnerAndOnUnsubscribe) {
    Event<> event;
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    event.Subscribe(*owner, [&] { ++calls; });
    EXPECT_TRUE(event.HasSubscribers());
    owner.reset();
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise();
    Owner other;
    event.Subscribe(other, [&] { ++calls; });
    event.Unsubscribe(other);
    event.Raise();
    EXPECT_EQ(calls, 0);
}

TEST(Event, AHandlerMayUnsubscribeAnotherOrDropThePublisher) {
    auto event = std::make_unique<Event<>>();
    Owner a, b;
    int bCalls = 0;
    event->Subscribe(a, [&] {
        event->Unsubscribe(b);
        // Comes last, since event is null afterwards. Raise is still running at this point, so it
        // has to notice that its event is gone before it touches it again.
        event.reset();
    });
    event->Subscribe(b, [&] { ++bCalls; });
    event->Raise();
    EXPECT_EQ(bCalls, 0);
    EXPECT_EQ(event, nullptr);
}

TEST(Event, AnObjectDestroyedByItsOwnHandlerAndASubscriberDestroyedFirst) {
    TestGame game;
    Event<> event;
    SceneObject& object = World::Current().CreateObject("Subscriber");
    Component& component = object.AddComponent<Component>();
    int calls = 0;
    event.Subscribe(component, [&] {
        ++calls;
        Destroy(object);
    });
    event.Raise();
    // Lets the destruction finish before the second raise, which must not reach the handler.
    game.Frames(1);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(event.HasSubscribers());
}
