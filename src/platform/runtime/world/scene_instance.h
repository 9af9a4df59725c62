#pragma once

#include "platform/runtime/world/world.h"

namespace riposte::runtime {

// "The scene's instance" of a scene-wide manager component T: one per World, kept among the
// World's services, so two Worlds (one after the other or side by side on two threads) never
// see each other's. The first T to claim it in its Awake holds it until its OnDestroy releases
// it; a later T that finds it held destroys its own scene object.
template <class T>
class SceneInstance {
public:
    // The World's instance of T, or nullptr.
    static T* Of(World& world) {
        const SceneInstance* slot = world.Services().template Find<SceneInstance>();
        return slot != nullptr ? slot->m_Instance : nullptr;
    }

    // Makes `candidate` its World's instance; when another T holds it, destroys the candidate's
    // scene object instead and returns false.
    static bool Claim(T& candidate) {
        World& world = candidate.GetWorld();
        T*& held = world.Services().template Get<SceneInstance>().m_Instance;
        if (held != nullptr && held != &candidate) {
            world.Destroy(candidate.GetSceneObject());
            return false;
        }
        held = &candidate;
        return true;
    }

    // Frees the World's instance when `leaving` holds it.
    static void Release(T& leaving) {
        SceneInstance* slot = leaving.GetWorld().Services().template Find<SceneInstance>();
        if (slot != nullptr && slot->m_Instance == &leaving) slot->m_Instance = nullptr;
    }

private:
    // Set by Claim and cleared by Release, which every claimant's OnDestroy calls, so it never
    // outlives its component.
    T* m_Instance = nullptr;
};

}  // namespace riposte::runtime
