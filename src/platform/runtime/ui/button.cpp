/*
 * Invokes onClick for a left click while the button is active, enabled and interactable.
 */
#include "platform/runtime/ui/button.h"

namespace riposte::runtime {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != MouseButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace riposte::runtime
