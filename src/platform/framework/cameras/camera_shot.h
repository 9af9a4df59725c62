#pragma once

#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/framework/cameras/camera_shot_system.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/scene/component.h"

namespace riposte::runtime {
class Transform;
}

namespace riposte::framework {

// A camera shot: a component that says where a camera stands (Position) and which way it looks
// (Rotation) while it is that camera's shot, worked out by the shot and its systems.
//
// Hooks, each run first as the shot's own before-hook (for derived shots) and then on every
// system in the order added: awake, start and destroy with the component's hooks; enable and
// disable when a ShotCamera switches to or away from the shot; and, once a frame in the
// camera's late update while the shot is active, the before-update hook, the systems' update
// and then the after-update step. Position and Rotation start at the shot object's own.
class CameraShot : public runtime::Component {
public:
    CameraShot() = default;

    // Where the camera should stand and look, in world space.
    const glm::vec3& Position() const { return m_Position; }
    void SetPosition(const glm::vec3& position) { m_Position = position; }
    const glm::quat& Rotation() const { return m_Rotation; }
    void SetRotation(const glm::quat& rotation) { m_Rotation = rotation; }

    // True from the camera's switch to this shot until it switches away.
    bool IsActive() const { return m_Camera != nullptr; }
    // The camera that shows this shot while it is active, else nullptr.
    ShotCamera* Camera() const { return m_Camera; }
    // The args for scripting values read by the shot: self is the shot's object, no target.
    ScriptArgs Args() const;
    // Transforms that the camera's obstacle tests skip; none by default. Appends to `out`.
    virtual void GetIgnoreTransforms(std::vector<runtime::Transform*>& out) const;

    // Registers `system` under its Id(); a second system with the same id, or none, is an
    // ArgumentError. Systems live as long as the shot; one added by a hook (a system's too)
    // first runs at the next hook. Returns the system.
    CameraShotSystem& AddSystem(std::unique_ptr<CameraShotSystem> system);
    // The system registered under `id`, or nullptr.
    CameraShotSystem* GetSystem(int id) const;
    // The system of type T (registered under T::ID), or nullptr.
    template <class T>
    T* GetSystem() const {
        return dynamic_cast<T*>(GetSystem(T::ID));
    }

    // Called by ShotCamera when it switches to or away from this shot, and once a frame while
    // the shot is its own.
    void EnableShot(ShotCamera& camera);
    void DisableShot(ShotCamera& camera);
    void UpdateShot();

protected:
    // Hooks for derived shots, each run before the systems' (see the class comment).
    virtual void OnBeforeAwake() {}
    virtual void OnBeforeStart() {}
    virtual void OnBeforeDestroy() {}
    virtual void OnBeforeEnable(ShotCamera& /*camera*/) {}
    virtual void OnBeforeDisable(ShotCamera& /*camera*/) {}
    virtual void OnBeforeUpdate() {}
    virtual void OnAfterUpdate() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Calls `call` on every system there is when it starts, in the order added.
    template <class Call>
    void ForEachSystem(Call call);

    glm::vec3 m_Position{0.0f};
    glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // Set by the camera while it shows this shot; the camera clears it before it goes away.
    ShotCamera* m_Camera = nullptr;
    std::vector<std::unique_ptr<CameraShotSystem>> m_Systems;
};

}  // namespace riposte::framework
