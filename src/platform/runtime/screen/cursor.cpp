/*
 * Replaces a World's pointer image, hot spot and mode together in one call.
 */
#include "platform/runtime/screen/cursor.h"

#include <utility>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

void Cursor::SetCursor(std::shared_ptr<const Texture> texture, glm::vec2 hotSpot, CursorMode mode) {
    // Checked before any assignment, so a rejected call keeps the previous pointer.
    if (mode != CursorMode::Auto && mode != CursorMode::ForceSoftware) {
        throw ArgumentOutOfRangeError("Cursor::SetCursor: unknown cursor mode");
    }
    m_Texture = std::move(texture);
    m_HotSpot = hotSpot;
    m_Mode = mode;
}

}  // namespace riposte::runtime
