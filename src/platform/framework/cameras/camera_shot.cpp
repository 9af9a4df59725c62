/*
 * Runs a shot's hooks and passes each step on to its systems. m_Camera marks the span in which the
 * shot is shown: EnableShot sets it before any hook runs and DisableShot clears it after the last
 * one, so the hooks at both ends can still reach the camera. UpdateShot has a second shot hook
 * after the systems, where a derived shot can use what they have just worked out.
 */
#include "platform/framework/cameras/camera_shot.h"

#include <cstddef>
#include <utility>

#include "platform/framework/cameras/shot_camera.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::framework {

ScriptArgs CameraShot::Args() const { return ScriptArgs(&GetSceneObject(), nullptr); }

void CameraShot::GetIgnoreTransforms(std::vector<runtime::Transform*>& /*out*/) const {}

CameraShotSystem& CameraShot::AddSystem(std::unique_ptr<CameraShotSystem> system) {
    if (system == nullptr) throw runtime::ArgumentError("CameraShot: no system to add");
    // Tested before the list changes, so a rejected system leaves the shot as it was.
    if (GetSystem(system->Id()) != nullptr) {
        throw runtime::ArgumentError("CameraShot: a system with this id is already registered");
    }
    m_Systems.push_back(std::move(system));
    // Refers to the system itself, not to its slot in the vector, so it stays valid when the
    // vector grows.
    return *m_Systems.back();
}

// Systems are never removed; one added by a hook first runs at the next hook.
template <class Call>
void CameraShot::ForEachSystem(Call call) {
    // A hook may call AddSystem, which can reallocate the vector; indexing survives that where
    // iterators would not. With two systems at the start, one added during the pass gets index 2
    // and is not run in it.
    const std::size_t count = m_Systems.size();
    for (std::size_t i = 0; i < count; ++i)
        call(*m_Systems[i]);
}

CameraShotSystem* CameraShot::GetSystem(int id) const {
    for (const auto& system : m_Systems) {
        if (system->Id() == id) return system.get();
    }
    return nullptr;
}

void CameraShot::EnableShot(ShotCamera& camera) {
    m_Camera = &camera;
    OnBeforeEnable(camera);
    ForEachSystem([&](CameraShotSystem& system) { system.OnEnable(*this, camera); });
}

void CameraShot::DisableShot(ShotCamera& camera) {
    OnBeforeDisable(camera);
    ForEachSystem([&](CameraShotSystem& system) { system.OnDisable(*this, camera); });
    m_Camera = nullptr;
}

void CameraShot::UpdateShot() {
    OnBeforeUpdate();
    ForEachSystem([&](CameraShotSystem& system) { system.OnUpdate(*this); });
    OnAfterUpdate();
}

void CameraShot::Awake() {
    // Copied before the hooks, so that a pose set in OnBeforeAwake or by a system is not
    // overwritten.
    m_Position = GetTransform().Position();
    m_Rotation = GetTransform().Rotation();
    OnBeforeAwake();
    ForEachSystem([&](CameraShotSystem& system) { system.OnAwake(*this); });
}

void CameraShot::Start() {
    OnBeforeStart();
    ForEachSystem([&](CameraShotSystem& system) { system.OnStart(*this); });
}

void CameraShot::OnDestroy() {
    OnBeforeDestroy();
    ForEachSystem([&](CameraShotSystem& system) { system.OnDestroy(*this); });
}

}  // namespace riposte::framework
