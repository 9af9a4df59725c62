#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/app/application_settings.h"
#include "platform/runtime/assets/asset_database.h"
#include "platform/runtime/core/log.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/input/input_system.h"
#include "platform/runtime/io/file_system.h"
#include "platform/runtime/math/random.h"
#include "platform/runtime/physics/physics_world.h"
#include "platform/runtime/rendering/draw_list.h"
#include "platform/runtime/resources/resource_store.h"
#include "platform/runtime/scene/object_registry.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/screen/cursor.h"
#include "platform/runtime/screen/screen.h"
#include "platform/runtime/screen/system_info.h"
#include "platform/runtime/serialization/type_registry.h"
#include "platform/runtime/tasks/task_scheduler.h"
#include "platform/runtime/ui/event_system.h"
#include "platform/runtime/world/world_services.h"

namespace riposte::runtime {

// One simulation: its scene objects and components, clocks, log and services. Nothing is
// shared between Worlds. Step(seconds) runs one frame in this order:
//   1. clocks advance, input devices update, and the EventSystem sends the frame's pointer
//   events to the user interface; 2. Start of components that have not started; 3. fixed steps
//   for the accumulated game time (FixedUpdate, then physics), catching up on at most
//   Time::MAXIMUM_DELTA_TIME of it per frame; 4. Update; 5. tasks waiting for
//   this frame resume; 6. LateUpdate; 7. end of frame: renderers record their draws into the
//   DrawList (emptied as the frame began), then objects destroyed during the frame are freed.
class World {
public:
    static constexpr std::uint64_t DEFAULT_SEED = 0;

    // Same seed and same inputs, same run: all randomness of a World comes from GetRandom().
    explicit World(std::uint64_t seed = DEFAULT_SEED);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // Destroys every object (OnDisable and OnDestroy run) before freeing it.
    ~World();

    // A new active object, a root or under `parent`. Valid until destroyed; see Ref<T>.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Marks the object, its descendants and their components destroyed at once (OnDisable and
    // OnDestroy run now; every Ref reads none); the memory is freed at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);

    // Runs one frame of `seconds` unscaled time (see the class comment for the order). A NaN or
    // infinite length is an ArgumentOutOfRangeError and runs nothing.
    void Step(float seconds);

    // The first live root object with this name, or nullptr.
    SceneObject* FindRoot(std::string_view name) const;
    // Every live root object, in creation order.
    void GetRootObjects(std::vector<SceneObject*>& out) const;

    Time& GetTime() { return m_Time; }
    const Time& GetTime() const { return m_Time; }
    Log& GetLog() { return m_Log; }
    Random& GetRandom() { return m_Random; }
    // Resumes waiting tasks once a frame, after Update and before LateUpdate.
    TaskScheduler& GetTasks() { return m_Tasks; }
    // The colliders of this World and the queries over them.
    PhysicsWorld& GetPhysics() { return m_Physics; }
    const ObjectRegistry& GetRegistry() const { return m_Registry; }
    ApplicationSettings& Application() { return m_Application; }
    // Whole-file reading and safe writing (the persistent data folder's files).
    FileSystem& Files() { return m_Files; }
    ResourceStore& Resources() { return m_Resources; }
    // Authored data assets by name, and the polymorphic classes their JSON may name.
    AssetDatabase& Assets() { return m_Assets; }
    TypeRegistry& Types() { return m_Types; }
    // This frame's draws; see DrawList.
    DrawList& GetDrawList() { return m_DrawList; }
    const DrawList& GetDrawList() const { return m_DrawList; }
    // Touchscreen, mouse and keyboard; updated first in every frame.
    InputSystem& GetInput() { return m_Input; }
    // The user interface's pointer events and selection; processed right after the input update.
    EventSystem& GetEventSystem() { return m_EventSystem; }
    // The display's size and resolution requests, and the device's hardware figures.
    Screen& GetScreen() { return m_Screen; }
    // The system pointer image.
    Cursor& GetCursor() { return m_Cursor; }
    SystemInfo& GetSystemInfo() { return m_SystemInfo; }
    // The World's singletons ("the scene's instance" of a type); see WorldServices.
    WorldServices& Services() { return m_Services; }

    // Called by SceneObject, Transform and Component when their state changes.
    void RegisterComponent(Component& component);
    void RefreshActivation(SceneObject& object);
    void RefreshComponent(Component& component);

private:
    void Register(WorldObject& object);
    void UpdateActivation(SceneObject& object, bool parentActive);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void MarkDestroyed(SceneObject& object);
    void MarkDestroyed(Component& component);
    void StartPending();
    template <class Hook>
    void RunPass(std::vector<Component*>& visited, std::uint8_t pass, Hook hook);
    void FreeDestroyed();

    // Declared first, so services outlive every scene object and component.
    WorldServices m_Services{*this};
    Time m_Time;
    TaskScheduler m_Tasks{m_Time};
    Log m_Log;
    Random m_Random;
    ObjectRegistry m_Registry;
    ApplicationSettings m_Application;
    FileSystem m_Files;
    ResourceStore m_Resources;
    AssetDatabase m_Assets;
    TypeRegistry m_Types;
    DrawList m_DrawList;
    Screen m_Screen;
    Cursor m_Cursor;
    SystemInfo m_SystemInfo;
    InputSystem m_Input{m_Time, m_Screen, m_Log};
    PhysicsWorld m_Physics;
    EventSystem m_EventSystem{m_Input};
    std::int64_t m_NextInstanceId = 1;
    double m_FixedAccumulator = 0.0;

    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    // Per pass of a frame, every component in the order added, except those whose type has no
    // hook for the pass; destroyed ones leave at the end of the frame.
    std::vector<Component*> m_FixedUpdates;
    std::vector<Component*> m_Updates;
    std::vector<Component*> m_LateUpdates;
    std::vector<Component*> m_PendingStart;
    std::size_t m_DestroyedObjectCount = 0;
    std::vector<Component*> m_DestroyedComponents;
};

}  // namespace riposte::runtime
