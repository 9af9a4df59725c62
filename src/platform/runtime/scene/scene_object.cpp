/*
 * Changes a scene object's state and tells the World what affects its components. A new active
 * flag or component is stored first and the World told afterwards; a layer is only range-checked
 * and stored.
 */
#include "platform/runtime/scene/scene_object.h"

#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LAYER_COUNT) {
        throw ArgumentError("SceneObject::SetLayer: layer " + std::to_string(layer) +
                            " is outside 0 to 31");
    }
    m_Layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    m_ActiveSelf = active;
    GetWorld().RefreshActivation(*this);
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (IsDestroyed()) throw ArgumentError("SceneObject::AddComponent: the object is destroyed");
    Component& added = *component;
    // GetSceneObject and GetTransform dereference the owner, so it is set before the World learns
    // of the component.
    added.m_Owner = this;
    m_Components.push_back(std::move(component));
    GetWorld().RegisterComponent(added);
}

}  // namespace riposte::runtime
