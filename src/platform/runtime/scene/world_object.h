#pragma once

#include <cstdint>

#include "platform/runtime/scene/object_registry.h"

namespace riposte::runtime {

class World;

// Base of everything a World registers (scene objects and components): its World, its
// registry handle and its instance id. Destroyed objects read as none to every Ref at once.
class WorldObject {
public:
    WorldObject(const WorldObject&) = delete;
    WorldObject& operator=(const WorldObject&) = delete;
    virtual ~WorldObject() = default;

    World& GetWorld() const { return *m_World; }
    // Unique within its World, never reused.
    std::int64_t GetInstanceID() const { return m_InstanceId; }
    // True from the moment Destroy is called; the memory stays valid until the end of the frame.
    bool IsDestroyed() const { return m_Destroyed; }
    Handle GetHandle() const { return m_Handle; }
    const ObjectRegistry* GetRegistry() const { return m_Registry; }

protected:
    WorldObject() = default;

private:
    friend class World;
    World* m_World = nullptr;
    const ObjectRegistry* m_Registry = nullptr;
    Handle m_Handle;
    std::int64_t m_InstanceId = 0;
    bool m_Destroyed = false;
};

}  // namespace riposte::runtime
