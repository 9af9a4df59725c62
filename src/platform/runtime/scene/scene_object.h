#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/scene/transform.h"
#include "platform/runtime/scene/world_object.h"

namespace riposte::runtime {

// A node of a World's scene: name, tag, layer, active flag, one Transform and ordered
// components. Created by World::CreateObject; owned by the World; destroyed by World::Destroy
// (marked at once, freed at the end of the frame).
class SceneObject : public WorldObject {
public:
    static constexpr int LAYER_COUNT = 32;
    static constexpr std::string_view UNTAGGED = "Untagged";

    explicit SceneObject(std::string name) : m_Transform(*this), m_Name(std::move(name)) {}

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& GetTag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }
    int GetLayer() const { return m_Layer; }
    // Layers are 0 to 31; anything else is an ArgumentError.
    void SetLayer(int layer);

    Transform& GetTransform() { return m_Transform; }
    const Transform& GetTransform() const { return m_Transform; }

    bool ActiveSelf() const { return m_ActiveSelf; }
    // Active itself and every ancestor active; false once destroyed.
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    // Runs Awake / OnEnable or OnDisable on the components of every object whose state changes.
    void SetActive(bool active);

    // Adds a component; Awake and OnEnable run at once when the object is active.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The first live component of type T (or derived from it), or nullptr.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : m_Components) {
            if (component->IsDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        }
        return nullptr;
    }
    // Appends every live component of type T to `out` (which is not cleared).
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& component : m_Components) {
            if (component->IsDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
        }
    }
    // Depth first from this object; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object first, then each ancestor in turn.
    template <class T>
    T* GetComponentInParent() const;

    // Components in the order they were added, including ones marked destroyed this frame.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);

    // Read every frame (the layer by queries, the transform by everything that moves or
    // looks), next to the object's header.
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    Transform m_Transform;
    // Read when looked up or built.
    std::string m_Name;
    std::string m_Tag{UNTAGGED};
    std::vector<std::unique_ptr<Component>> m_Components;
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const Transform* child : m_Transform.Children()) {
        if (T* found = child->GetSceneObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_ActiveInHierarchy) return;
    GetComponents<T>(out);
    for (const Transform* child : m_Transform.Children()) {
        child->GetSceneObject().GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = &m_Transform; t != nullptr; t = t->GetParent()) {
        if (T* found = t->GetSceneObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace riposte::runtime
