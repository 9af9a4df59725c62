#include "customizer/ui/set_cursor.h"

#include "customizer/ui/cursor_manager.h"

namespace riposte::customizer {

void SetCursor::OnPointerEnter(runtime::PointerEventData&) {
    if (Cursor_Manager::instance) Cursor_Manager::instance->setCursor(cursorTexture);
}

void SetCursor::OnPointerExit(runtime::PointerEventData&) {
    if (Cursor_Manager::instance) {
        Cursor_Manager::instance->setCursor(Cursor_Manager::instance->cursorTexture);
    }
}

}  // namespace riposte::customizer
