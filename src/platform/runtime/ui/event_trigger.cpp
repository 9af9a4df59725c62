/*
 * Forwards each pointer event an object receives to the callbacks registered for its type. Every
 * handler method passes its own type tag to Dispatch, which scans the entries that AddEntry
 * collected.
 */
#include "platform/runtime/ui/event_trigger.h"

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

EventTrigger::Entry& EventTrigger::AddEntry(EventTriggerType eventID) {
    // The range test relies on the enumerators running without gaps from PointerEnter (0) to
    // Scroll (9), so a value of 10 throws. A type added after Scroll needs this bound moved.
    if (eventID < EventTriggerType::PointerEnter || eventID > EventTriggerType::Scroll) {
        ThrowOutOfRange("EventTriggerType", static_cast<long long>(eventID));
    }
    // Each entry has its own allocation, so the returned reference survives growth of the vector.
    return *m_Entries.emplace_back(std::make_unique<Entry>(eventID));
}

void EventTrigger::Dispatch(EventTriggerType type, PointerEventData& eventData) {
    // Entries are never removed and each is pinned, so indices and references hold while
    // callbacks add entries.
    const std::size_t count = m_Entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *m_Entries[i];
        // Several entries may share a type, so the scan goes on after a match.
        if (entry.eventID == type) entry.callback.Invoke(eventData);
    }
}

void EventTrigger::OnPointerEnter(PointerEventData& eventData) {
    Dispatch(EventTriggerType::PointerEnter, eventData);
}
void EventTrigger::OnPointerExit(PointerEventData& eventData) {
    Dispatch(EventTriggerType::PointerExit, eventData);
}
void EventTrigger::OnPointerDown(PointerEventData& eventData) {
    Dispatch(EventTriggerType::PointerDown, eventData);
}
void EventTrigger::OnPointerUp(PointerEventData& eventData) {
    Dispatch(EventTriggerType::PointerUp, eventData);
}
void EventTrigger::OnPointerClick(PointerEventData& eventData) {
    Dispatch(EventTriggerType::PointerClick, eventData);
}
void EventTrigger::OnBeginDrag(PointerEventData& eventData) {
    Dispatch(EventTriggerType::BeginDrag, eventData);
}
void EventTrigger::OnDrag(PointerEventData& eventData) {
    Dispatch(EventTriggerType::Drag, eventData);
}
void EventTrigger::OnEndDrag(PointerEventData& eventData) {
    Dispatch(EventTriggerType::EndDrag, eventData);
}
void EventTrigger::OnDrop(PointerEventData& eventData) {
    Dispatch(EventTriggerType::Drop, eventData);
}
void EventTrigger::OnScroll(PointerEventData& eventData) {
    Dispatch(EventTriggerType::Scroll, eventData);
}

}  // namespace riposte::runtime
