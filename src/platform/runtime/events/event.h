#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/events/subscription.h"

namespace riposte::runtime {

// A multicast event. A subscription is either owned — `Subscribe(callback)` returns a
// Subscription that ends it when destroyed or reset — or keyed by listener identity (usually the
// listener's `this`), so a listener holds at most one and ends it with Unsubscribe. Listeners are
// called in the order they subscribed.
// During a dispatch, an unsubscribed listener is not called any more and a new subscription
// takes effect from the next dispatch. Dispatching allocates nothing; arguments are passed to
// each listener as declared, so large ones are best declared as const references
// (Event<const Hit&>). Single-threaded; pinned (neither copied nor moved).
template <typename... Args>
class Event final : private event_detail::EventLink {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Owned subscriptions still held elsewhere end with the event.
    ~Event() {
        if (m_Anchor != nullptr) *m_Anchor = nullptr;
    }

    // Subscribes `callback` for as long as the returned Subscription holds. An empty callback is
    // an ArgumentError.
    template <typename F>
    requires std::invocable<F&, Args...>
    Subscription Subscribe(F&& callback) {
        Callback function(std::forward<F>(callback));
        if (!function) throw ArgumentError("Event::Subscribe: the callback is empty");
        if (m_Anchor == nullptr)
            m_Anchor = std::make_shared<event_detail::EventLink*>(static_cast<EventLink*>(this));
        const std::uint64_t id = ++m_LastId;
        (m_DispatchDepth > 0 ? m_Added : m_Entries)
            .push_back({nullptr, id, std::move(function), true});
        return Subscription(m_Anchor, id);
    }

    // Subscribes `listener` with `callback`; false (and the first callback kept) when the
    // listener is already subscribed. A null listener or an empty callback is an ArgumentError.
    template <typename F>
    requires std::invocable<F&, Args...>
    bool Subscribe(const void* listener, F&& callback) {
        if (listener == nullptr) throw ArgumentError("Event::Subscribe: the listener is null");
        if (IsSubscribed(listener)) return false;
        Callback function(std::forward<F>(callback));
        if (!function) throw ArgumentError("Event::Subscribe: the callback is empty");
        (m_DispatchDepth > 0 ? m_Added : m_Entries)
            .push_back({listener, 0, std::move(function), true});
        return true;
    }

    // Ends the listener's subscription; false when it had none.
    bool Unsubscribe(const void* listener) {
        if (listener == nullptr) return false;
        return RemoveWhere([listener](const Entry& entry) { return entry.m_Listener == listener; });
    }

    // Ends every subscription, including those made during the current dispatch.
    void Clear() {
        m_Added.clear();
        for (Entry& entry : m_Entries)
            entry.m_Active = false;
        m_HasInactive = true;
        if (m_DispatchDepth == 0) Settle();
    }

    bool IsSubscribed(const void* listener) const {
        return FindActive(m_Entries, listener) != m_Entries.end() ||
               FindActive(m_Added, listener) != m_Added.end();
    }
    std::size_t Count() const {
        return m_Added.size() + static_cast<std::size_t>(std::count_if(
                                    m_Entries.begin(), m_Entries.end(),
                                    [](const Entry& entry) { return entry.m_Active; }));
    }

    // Calls every listener subscribed when the dispatch starts and still subscribed when its
    // turn comes. An exception from a listener ends the dispatch and reaches the caller.
    void Invoke(Args... args) {
        const DispatchScope scope(*this);
        // Entries are only flagged during a dispatch, never added or erased, so indices hold.
        const std::size_t count = m_Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = m_Entries[i];
            if (entry.m_Active) entry.m_Callback(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        const void* m_Listener;  // null for an owned subscription
        std::uint64_t m_Id;      // 0 for a listener's subscription
        Callback m_Callback;
        bool m_Active;
    };

    // Ends an owned subscription (Subscription::Reset).
    void Remove(std::uint64_t id) override {
        RemoveWhere([id](const Entry& entry) { return entry.m_Id == id; });
    }

    // Ends the first active subscription that `matches`; false when there is none.
    template <typename Match>
    bool RemoveWhere(Match matches) {
        const auto isMatch = [&matches](const Entry& entry) {
            return entry.m_Active && matches(entry);
        };
        const auto added = std::find_if(m_Added.begin(), m_Added.end(), isMatch);
        if (added != m_Added.end()) {
            m_Added.erase(added);
            return true;
        }
        const auto entry = std::find_if(m_Entries.begin(), m_Entries.end(), isMatch);
        if (entry == m_Entries.end()) return false;
        if (m_DispatchDepth > 0) {
            // The callback may be the one running: it is released after the dispatch.
            entry->m_Active = false;
            m_HasInactive = true;
        } else {
            m_Entries.erase(entry);
        }
        return true;
    }

    // Counts nested dispatches and applies the changes made during them when the outermost
    // one ends, however it ends.
    class DispatchScope {
    public:
        explicit DispatchScope(Event& event) : m_Event(event) { ++m_Event.m_DispatchDepth; }
        ~DispatchScope() {
            if (--m_Event.m_DispatchDepth == 0) m_Event.Settle();
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

    private:
        Event& m_Event;
    };

    template <typename Entries>
    static auto FindActive(Entries& entries, const void* listener) {
        return std::find_if(entries.begin(), entries.end(), [listener](const Entry& entry) {
            return entry.m_Active && listener != nullptr && entry.m_Listener == listener;
        });
    }

    void Settle() {
        if (m_HasInactive) {
            std::erase_if(m_Entries, [](const Entry& entry) { return !entry.m_Active; });
            m_HasInactive = false;
        }
        for (Entry& entry : m_Added)
            m_Entries.push_back(std::move(entry));
        m_Added.clear();
    }

    std::vector<Entry> m_Entries;
    std::vector<Entry> m_Added;
    event_detail::EventAnchor m_Anchor;  // made on the first owned subscription
    std::uint64_t m_LastId = 0;
    int m_DispatchDepth = 0;
    bool m_HasInactive = false;
};

}  // namespace riposte::runtime
