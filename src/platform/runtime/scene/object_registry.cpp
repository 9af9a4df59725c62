/*
 * Hands out slots for live objects, reusing the most recently freed one first. If slot 3 is freed
 * at generation 1, its next handle is {3, 2}, so the old {3, 1} reads as none.
 */
#include "platform/runtime/scene/object_registry.h"

namespace riposte::runtime {

Handle ObjectRegistry::Add(WorldObject* object) {
    std::uint32_t index;
    if (m_FreeSlots.empty()) {
        index = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
    } else {
        index = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    }
    m_Slots[index].object = object;
    return {index, m_Slots[index].generation};
}

void ObjectRegistry::Remove(Handle handle) {
    // A stale or repeated handle stops here, so a slot cannot enter the free list twice.
    if (Get(handle) == nullptr) return;
    Slot& slot = m_Slots[handle.index];
    slot.object = nullptr;
    // Generation 0 is reserved for "none"; skip it when the counter wraps.
    if (++slot.generation == 0) slot.generation = 1;
    m_FreeSlots.push_back(handle.index);
}

}  // namespace riposte::runtime
