/*
 * Swaps the pointer image on entry; on exit it restores the manager's own cursorTexture, not
 * whichever image was showing before.
 */
#include "customizer/ui/set_cursor.h"

#include "customizer/ui/cursor_manager.h"

namespace riposte::customizer {

void SetCursor::OnPointerEnter(runtime::PointerEventData&) {
    if (auto* manager = Cursor_Manager::instance(GetWorld())) manager->setCursor(cursorTexture);
}

void SetCursor::OnPointerExit(runtime::PointerEventData&) {
    if (auto* manager = Cursor_Manager::instance(GetWorld()))
        manager->setCursor(manager->cursorTexture);
}

}  // namespace riposte::customizer
