#pragma once

#include <type_traits>

#include "platform/runtime/scene/object_registry.h"
#include "platform/runtime/scene/world_object.h"

namespace riposte::runtime {

// A non-owning reference to a scene object or component that may outlive it: it reads as none
// as soon as its target is destroyed and stays none after the slot is reused. A Ref must not be
// read after its World is gone.
template <class T>
class Ref {
    static_assert(std::is_base_of_v<WorldObject, T>);

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    Ref(T& target) { Reset(&target); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    // The live target, or nullptr.
    T* Get() const {
        return m_Registry != nullptr && m_Registry->Get(m_Handle) != nullptr ? m_Target : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    void Reset(T* target) {
        if (target == nullptr || target->IsDestroyed()) return;
        m_Registry = target->GetRegistry();
        m_Handle = target->GetHandle();
        m_Target = target;
    }

    const ObjectRegistry* m_Registry = nullptr;
    T* m_Target = nullptr;
    Handle m_Handle;
};

}  // namespace riposte::runtime
