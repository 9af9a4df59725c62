#pragma once

#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::framework {

// The pair of objects handed to every scripted run, condition and getter: self (the object
// that runs it) and target (what it acts on). A small value: copies are independent, so a
// caller can copy the args and change the copy's target. Either side may be none, and reads
// none once its object is destroyed.
class ScriptArgs {
public:
    // No self and no target.
    ScriptArgs() = default;
    // Args with these two sides.
    ScriptArgs(runtime::Ref<runtime::SceneObject> self, runtime::Ref<runtime::SceneObject> target)
        : m_Self(self), m_Target(target) {}

    // The live self and target objects, or nullptr.
    runtime::SceneObject* Self() const { return m_Self.Get(); }
    runtime::SceneObject* Target() const { return m_Target.Get(); }

    // The World the args reach, through self, else target; nullptr when both are none.
    runtime::World* GetWorld() const {
        const runtime::SceneObject* object = Self() != nullptr ? Self() : Target();
        return object != nullptr ? &object->GetWorld() : nullptr;
    }

    // Points these args at another target (none allowed); self is unchanged.
    void ChangeTarget(runtime::Ref<runtime::SceneObject> target) { m_Target = target; }

    // The first live component of type T on self (or on target); nullptr when that side is none
    // or has no such component.
    template <class T>
    T* ComponentFromSelf() const {
        return ComponentOf<T>(Self());
    }
    template <class T>
    T* ComponentFromTarget() const {
        return ComponentOf<T>(Target());
    }

private:
    template <class T>
    static T* ComponentOf(const runtime::SceneObject* object) {
        return object == nullptr ? nullptr : object->GetComponent<T>();
    }

    runtime::Ref<runtime::SceneObject> m_Self;
    runtime::Ref<runtime::SceneObject> m_Target;
};

}  // namespace riposte::framework
