#pragma once

#include "platform/runtime/events/event.h"
#include "platform/runtime/ui/selectable.h"

namespace riposte::runtime {

// A selectable that reports clicks: a left click (press and release on it) while it is active
// and interactable invokes onClick, during the EventSystem's processing.
class Button : public Selectable, public IPointerClickHandler {
public:
    // Invoked once per click; code may invoke it directly to press the button.
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace riposte::runtime
