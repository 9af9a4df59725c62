#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace riposte::runtime {

namespace event_detail {

// What a subscription needs of its event, whatever the event's arguments.
class EventLink {
public:
    virtual void Remove(std::uint64_t id) = 0;

protected:
    ~EventLink() = default;
};

// Points at a live event; the event empties it when destroyed, so subscriptions outliving their
// event do nothing.
using EventAnchor = std::shared_ptr<EventLink*>;

}  // namespace event_detail

// One subscription to an Event, ended when this object is destroyed or reset, so no callback can
// outlive the object that holds it. Move-only; an empty (default) subscription does nothing.
// Outliving its event is safe: it then has nothing to end.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept
        : m_Anchor(std::move(other.m_Anchor)), m_Id(std::exchange(other.m_Id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Anchor = std::move(other.m_Anchor);
            m_Id = std::exchange(other.m_Id, 0);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Ends the subscription now; nothing when it has already ended.
    void Reset() {
        if (m_Anchor != nullptr && *m_Anchor != nullptr) (*m_Anchor)->Remove(m_Id);
        m_Anchor.reset();
        m_Id = 0;
    }

    // True while the subscription holds and its event exists.
    bool IsActive() const { return m_Anchor != nullptr && *m_Anchor != nullptr; }

private:
    template <typename...>
    friend class Event;

    Subscription(event_detail::EventAnchor anchor, std::uint64_t id)
        : m_Anchor(std::move(anchor)), m_Id(id) {}

    event_detail::EventAnchor m_Anchor;
    std::uint64_t m_Id = 0;
};

}  // namespace riposte::runtime
