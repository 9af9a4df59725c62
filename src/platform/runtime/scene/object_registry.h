#pragma once

#include <cstdint>
#include <vector>

namespace riposte::runtime {

class WorldObject;

// Index plus generation of a registry slot. A slot's generation changes when its object is
// destroyed, so an old handle never reaches a later object that reuses the slot.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 is never a live generation: a default Handle is none
    friend bool operator==(Handle, Handle) = default;
};

// The World's table of live scene objects and components, read by Ref<T>.
class ObjectRegistry {
public:
    Handle Add(WorldObject* object);
    // The slot reads as none from now on; it is reused by a later Add.
    void Remove(Handle handle);
    // The live object of the handle, or nullptr once it was removed.
    WorldObject* Get(Handle handle) const {
        if (handle.index >= m_Slots.size()) return nullptr;
        const Slot& slot = m_Slots[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        WorldObject* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_FreeSlots;
};

}  // namespace riposte::runtime
