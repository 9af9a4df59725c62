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
// takes effect from the next dispatch; a listener may even destroy the event (its owner, say),
// which ends every dispatch of it in progress (that listener must not touch its own captures
// afterwards: they went with the event). Dispatching allocates nothing; arguments are passed to
// each listener as declared, so large ones are best declared as const references
// (Event<const Hit&>). Single-threaded; pinned (neither copied nor moved).
template <typename... Args>
class Event final : private event_detail::EventLink {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // Owned subscriptions still held elsewhere end with the event, and so do its dispatches.
    ~Event() {
        if (m_Anchor != nullptr) *m_Anchor = nullptr;
        for (DispatchScope* scope = m_Dispatch; scope != nullptr; scope = scope->m_Outer)
            scope->m_EventGone = true;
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
        (IsDispatching() ? m_Added : m_Entries).push_back({nullptr, id, std::move(function), true});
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
        (IsDispatching() ? m_Added : m_Entries).push_back({listener, 0, std::move(function), true});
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
        if (!IsDispatching()) Settle();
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
        DispatchScope scope(*this);
        // Entries are only flagged during a dispatch, never added or erased, so indices hold.
        const std::size_t count = m_Entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = m_Entries[i];
            if (!entry.m_Active) continue;
            entry.m_Callback(args...);
            if (scope.m_EventGone) return;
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
        if (IsDispatching()) {
            // The callback may be the one running: it is released after the dispatch.
            entry->m_Active = false;
            m_HasInactive = true;
        } else {
            m_Entries.erase(entry);
        }
        return true;
    }

    // One dispatch in progress, on its caller's stack and linked to the dispatch it is nested
    // in. The outermost one's end applies the changes made meanwhile, however it ends, unless
    // the event went first (its destructor marks every scope).
    class DispatchScope {
    public:
        explicit DispatchScope(Event& event) : m_Event(event), m_Outer(event.m_Dispatch) {
            m_Event.m_Dispatch = this;
        }
        ~DispatchScope() {
            if (m_EventGone) return;
            m_Event.m_Dispatch = m_Outer;
            if (m_Outer == nullptr) m_Event.Settle();
        }
        DispatchScope(const DispatchScope&) = delete;
        DispatchScope& operator=(const DispatchScope&) = delete;

        Event& m_Event;
        DispatchScope* const m_Outer;
        bool m_EventGone = false;
    };

    bool IsDispatching() const { return m_Dispatch != nullptr; }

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
    DispatchScope* m_Dispatch = nullptr;  // the innermost dispatch in progress
    bool m_HasInactive = false;
};

}  // namespace riposte::runtime
