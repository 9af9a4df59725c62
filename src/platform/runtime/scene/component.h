#pragma once

#include <cstdint>

#include "platform/runtime/scene/world_object.h"
#include "platform/runtime/tasks/task.h"
#include "platform/runtime/tasks/task_list.h"

namespace riposte::runtime {

class SceneObject;
class Transform;

// Base of every behaviour attached to a scene object. The World calls the hooks:
// - Awake: once, when the component is added to an active object, or when its object first
//   becomes active in the hierarchy.
// - OnEnable / OnDisable: whenever the component becomes (or stops being) active and enabled;
//   OnEnable right after Awake when enabled.
// - Start: once, at the start of the first frame in which it is active and enabled, before any
//   of its updates (a component added during Update starts on the next frame).
// - FixedUpdate: once per fixed step; Update: once per frame; LateUpdate: once per frame after
//   every Update and the tasks resumed in that frame. Only started components get them.
// - OnDestroy: once, when it or its object is destroyed (after OnDisable), if it was awoken.
class Component : public WorldObject {
public:
    SceneObject& GetSceneObject() const { return *m_Owner; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return m_Enabled; }
    // Enabling or disabling runs OnEnable / OnDisable when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return m_Enabled && !IsDestroyed() && m_OwnerActive; }
    bool HasStarted() const { return m_Started; }

    // Keeps a routine of this component running; it is cancelled (never resumed again) when
    // the component or its object is destroyed. Returns the same task for awaiting.
    template <typename T>
    Task<T> StartRoutine(Task<T> routine) {
        return m_Routines.Add(std::move(routine));
    }
    // Cancels every routine started through StartRoutine.
    void StopAllRoutines() { m_Routines.CancelAll(); }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class SceneObject;

    // The World's passes of every frame, in their order.
    enum Pass : std::uint8_t { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4 };

    // The per-frame hooks (see the class comment); a type overrides those it needs. Reaching
    // one of these bodies shows that the component's type has no hook of its own for that pass,
    // so the World stops visiting the component in it. They are private so that no override
    // can call them (it would be taken for no hook at all).
    virtual void FixedUpdate() { m_Passes &= ~FIXED_UPDATE; }
    virtual void Update() { m_Passes &= ~UPDATE; }
    virtual void LateUpdate() { m_Passes &= ~LATE_UPDATE; }

    // The flags come first, next to the object's table pointer, because the World reads them
    // for every component in every pass of a frame.
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    // True between an OnEnable and its OnDisable.
    bool m_Live = false;
    // The owner's ActiveInHierarchy, copied by the World whenever that changes, so that
    // IsActiveAndEnabled reads the component alone.
    bool m_OwnerActive = false;
    // The passes the World still visits the component in.
    std::uint8_t m_Passes = FIXED_UPDATE | UPDATE | LATE_UPDATE;
    SceneObject* m_Owner = nullptr;
    TaskList m_Routines;
};

}  // namespace riposte::runtime
