/*
 * Stores the graphics memory figure; a negative size throws before anything changes, and zero is
 * accepted.
 */
#include "platform/runtime/screen/system_info.h"

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

void SystemInfo::SetGraphicsMemorySize(int megabytes) {
    if (megabytes < 0)
        throw ArgumentError("SystemInfo::SetGraphicsMemorySize: the size is negative");
    m_GraphicsMemorySize = megabytes;
}

}  // namespace riposte::runtime
