#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/events/event.h"
#include "platform/runtime/scene/component.h"
#include "platform/runtime/ui/event_handlers.h"

namespace riposte::runtime {

// The pointer events an EventTrigger entry can answer.
enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    BeginDrag = 5,
    Drag = 6,
    EndDrag = 7,
    Drop = 8,
    Scroll = 9,
};

// Designer-bound reactions to pointer events on its object: each entry's callback is invoked
// with the event data when an event of its type reaches the trigger, entries in the order added.
// Since it handles every pointer event, an EventTrigger is the first handler up for all of them:
// an event it receives does not go on to handlers above it, even without a matching entry.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    // One reaction: the event it answers and what to call. Pinned; owned by its trigger.
    struct Entry {
        explicit Entry(EventTriggerType id) : eventID(id) {}

        EventTriggerType eventID;
        Event<PointerEventData&> callback;
    };

    // Adds an entry for `eventID` and returns it for subscribing; valid while the trigger
    // lives. A stray type is an ArgumentOutOfRangeError. An entry added during a dispatch
    // answers from the next event.
    Entry& AddEntry(EventTriggerType eventID);
    // The entries in the order added.
    const std::vector<std::unique_ptr<Entry>>& Triggers() const { return m_Entries; }

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    void Dispatch(EventTriggerType type, PointerEventData& eventData);

    std::vector<std::unique_ptr<Entry>> m_Entries;
};

}  // namespace riposte::runtime
