/*
 * Checks an event that calls its listeners with a value in the order they subscribed. A
 * subscription is either keyed by a listener's address and ended with Unsubscribe, or owned by a
 * Subscription object that ends it when reset, replaced or destroyed. Callbacks write to a log, so
 * one comparison covers which were called and in what order. Many tests change the event from
 * inside a running callback: removals count at once, additions from the next dispatch, and even
 * the event itself may be destroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/events/event.h"

namespace riposte::runtime {
namespace {

// Listeners identified by their address, each logging its id after running its action.
class EventTest : public ::testing::Test {
protected:
    // Subscribes listener `id`, which runs `action`, then logs id * 100 + value.
    template <typename F>
    bool Subscribe(int id, F action) {
        // The action runs before the log entry is written, so a listener whose action throws
        // leaves no trace in the log.
        return m_Event.Subscribe(&m_Listeners[id], [this, id, action](int value) {
            action();
            m_Log.push_back(id * 100 + value);
        });
    }
    bool Subscribe(int id) {
        return Subscribe(id, [] {});
    }
    const void* Listener(int id) const { return &m_Listeners[id]; }

    Event<int> m_Event;
    std::vector<int> m_Log;
    // Only the addresses matter, as listener keys; ids 0 to 3 are valid.
    int m_Listeners[4] = {};
};

TEST_F(EventTest, CallsListenersInSubscriptionOrderOncePerListener) {
    EXPECT_TRUE(Subscribe(1));
    EXPECT_TRUE(Subscribe(2));
    // The repeat is refused and the first subscription stays, so 7 is logged once for listener 1,
    // as 107.
    EXPECT_FALSE(Subscribe(1));
    m_Event(7);
    EXPECT_EQ(m_Log, (std::vector<int>{107, 207}));
    EXPECT_EQ(m_Event.Count(), 2u);
}

TEST_F(EventTest, UnsubscribedListenersAreNoLongerCalled) {
    Subscribe(1);
    Subscribe(2);
    EXPECT_TRUE(m_Event.Unsubscribe(Listener(1)));
    // The second call finds nothing left to remove and says so.
    EXPECT_FALSE(m_Event.Unsubscribe(Listener(1)));
    m_Event.Invoke(1);
    EXPECT_EQ(m_Log, (std::vector<int>{201}));
    EXPECT_FALSE(m_Event.IsSubscribed(Listener(1)));
}

TEST_F(EventTest, UnsubscribingDuringADispatchIsSafe) {
    // 1 removes itself, 2 removes 3 before its turn; 3 is not called in that dispatch.
    Subscribe(1, [this] { m_Event.Unsubscribe(Listener(1)); });
    Subscribe(2, [this] { m_Event.Unsubscribe(Listener(3)); });
    Subscribe(3);
    m_Event.Invoke(1);
    EXPECT_EQ(m_Log, (std::vector<int>{101, 201}));
    m_Event.Invoke(2);
    // Only listener 2 is left; its repeated removal of 3 has no effect.
    EXPECT_EQ(m_Log, (std::vector<int>{101, 201, 202}));
    EXPECT_EQ(m_Event.Count(), 1u);
}

TEST_F(EventTest, SubscribingDuringADispatchTakesEffectFromTheNext) {
    Subscribe(1, [this] {
        Subscribe(2);
        Subscribe(3);
    });
    m_Event.Invoke(1);
    EXPECT_EQ(m_Log, (std::vector<int>{101}));
    EXPECT_TRUE(m_Event.IsSubscribed(Listener(2)));
    m_Event.Invoke(2);
    // In the second dispatch listener 1 tries to subscribe 2 and 3 again and is refused, so each
    // is called once.
    EXPECT_EQ(m_Log, (std::vector<int>{101, 102, 202, 302}));
}

TEST_F(EventTest, ClearDuringADispatchStopsTheRest) {
    // Listener 1 still logs 101 after clearing, so a running callback and its captures have to
    // last until it returns, even though its subscription is gone.
    Subscribe(1, [this] { m_Event.Clear(); });
    Subscribe(2);
    m_Event.Invoke(1);
    EXPECT_EQ(m_Log, (std::vector<int>{101}));
    EXPECT_EQ(m_Event.Count(), 0u);
}

TEST_F(EventTest, AListenerErrorReachesTheCallerAndLeavesTheEventUsable) {
    // Removes another listener and then throws, so the event has to finish both the removal and
    // the interrupted dispatch.
    Subscribe(1, [this] {
        m_Event.Unsubscribe(Listener(2));
        throw std::runtime_error("listener failed");
    });
    Subscribe(2);
    EXPECT_THROW(m_Event.Invoke(1), std::runtime_error);
    m_Event.Unsubscribe(Listener(1));
    Subscribe(3);
    m_Event.Invoke(2);
    // Listener 3, added after the failure, is called at the next dispatch, so the event no longer
    // counts itself as dispatching.
    EXPECT_EQ(m_Log, (std::vector<int>{302}));
}

TEST_F(EventTest, RefusesANullListenerOrAnEmptyCallback) {
    EXPECT_THROW(m_Event.Subscribe(nullptr, [](int) {}), ArgumentError);
    // An empty callback is refused here, before a dispatch could try to call it.
    EXPECT_THROW(m_Event.Subscribe(Listener(1), Event<int>::Callback()), ArgumentError);
    EXPECT_EQ(m_Event.Count(), 0u);
}

}  // namespace
}  // namespace riposte::runtime

namespace riposte::runtime {
namespace {

TEST(EventSubscriptionTest, EndsWhenDestroyedResetOrMovedOver) {
    Event<int> event;
    std::vector<int> log;
    {
        Subscription first = event.Subscribe([&log](int value) { log.push_back(value); });
        Subscription second = event.Subscribe([&log](int value) { log.push_back(value * 10); });
        event(1);
        second.Reset();
        EXPECT_FALSE(second.IsActive());
        event(2);
        // Moving hands over the subscription without ending it, so 3 is still logged once.
        Subscription moved = std::move(first);
        EXPECT_FALSE(first.IsActive());
        EXPECT_TRUE(moved.IsActive());
        event(3);
        // Assigning over a live handle ends what it held: 4 is logged as -4 only, not also as 4.
        moved = event.Subscribe([&log](int value) { log.push_back(-value); });
        event(4);
    }
    // The handles went out of scope with the block, so 5 reaches nobody.
    event(5);
    EXPECT_EQ(log, (std::vector<int>{1, 10, 2, 3, -4}));
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventSubscriptionTest, OwnedAndListenerSubscriptionsDoNotTouchEachOther) {
    Event<int> event;
    int listener = 0;
    std::vector<int> log;
    EXPECT_TRUE(event.Subscribe(&listener, [&log](int value) { log.push_back(value); }));
    Subscription owned = event.Subscribe([&log](int value) { log.push_back(value * 10); });
    // An owned subscription has no listener address, and null must not match it.
    EXPECT_FALSE(event.Unsubscribe(nullptr));
    EXPECT_FALSE(event.IsSubscribed(nullptr));
    event(1);
    EXPECT_TRUE(event.Unsubscribe(&listener));
    // Only the owned subscription is left, which logs 20.
    event(2);
    EXPECT_EQ(log, (std::vector<int>{1, 10, 20}));
}

TEST(EventSubscriptionTest, ResetDuringDispatchAndOutlivingTheEvent) {
    // Declared outside the block so that it outlives the event.
    Subscription survivor;
    std::vector<int> log;
    {
        Event<int> event;
        // Declared before it is assigned because the callback captures it by reference and resets
        // it during the first dispatch.
        Subscription self;
        self = event.Subscribe([&](int value) {
            log.push_back(value);
            self.Reset();  // ends the running callback's own subscription
        });
        survivor = event.Subscribe([&log](int value) { log.push_back(value * 10); });
        event(1);
        // Only the survivor still listens, so this adds 20 and no 2.
        event(2);
        EXPECT_TRUE(survivor.IsActive());
    }
    EXPECT_FALSE(survivor.IsActive());
    survivor.Reset();  // the event is gone: nothing to end, nothing touched
    EXPECT_EQ(log, (std::vector<int>{1, 10, 20}));
    EXPECT_THROW(static_cast<void>(Event<int>().Subscribe(Event<int>::Callback())), ArgumentError);
}

TEST(EventLifetimeTest, AListenerMayDestroyTheEventItHears) {
    // Listener 1 logs the value, then ends the event (or first dispatches 2 from within, which
    // ends it); the listener after it is never called.
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "from a nested dispatch" : "from the dispatch");
        std::vector<int> log;
        auto event = std::make_unique<Event<int>>();
        int listeners[2] = {};
        // Captures the owning pointer by reference, so resetting it destroys the event while its
        // own dispatch is still on the stack.
        event->Subscribe(&listeners[0], [&log, &event, nested](int value) {
            log.push_back(value);
            // In the nested case, 1 is logged and 2 dispatched; the inner call logs 2 and ends the
            // event. Both dispatches then have to return without calling the second listener,
            // which would have logged 10 or 20.
            if (nested && value == 1) {
                (*event)(2);
            } else {
                event.reset();
            }
        });
        event->Subscribe(&listeners[1], [&log](int value) { log.push_back(value * 10); });
        (*event)(1);
        EXPECT_EQ(event, nullptr);
        EXPECT_EQ(log, nested ? (std::vector<int>{1, 2}) : (std::vector<int>{1}));
    }
}

}  // namespace
}  // namespace riposte::runtime
