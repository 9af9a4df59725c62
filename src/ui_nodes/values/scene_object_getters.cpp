/*
 * Supplies scene objects to script nodes in two ways: one getter returns a reference fixed at
 * creation, the other takes the object from the arguments of each call. Both are built through
 * Create, which wraps the getter in an owning SceneObjectGetter.
 */
#include "ui_nodes/values/scene_object_getters.h"

#include <memory>

namespace riposte::ui_nodes {

SceneObjectGetter GetSceneObjectInstance::Create(runtime::SceneObject* object) {
    return SceneObjectGetter(std::make_unique<GetSceneObjectInstance>(object));
}

runtime::Ref<runtime::SceneObject> GetSceneObjectInstance::Get(
    const framework::ScriptArgs& /*args*/) const {
    return m_Object;
}

std::string GetSceneObjectInstance::ToString() const {
    // Resolved once and tested, since a getter may be created with nullptr and then has no name to
    // show.
    const runtime::SceneObject* object = m_Object.Get();
    return object != nullptr ? object->GetName() : std::string("(none)");
}

SceneObjectGetter GetSceneObjectSelf::Create() {
    return SceneObjectGetter(std::make_unique<GetSceneObjectSelf>());
}

runtime::Ref<runtime::SceneObject> GetSceneObjectSelf::Get(
    const framework::ScriptArgs& args) const {
    return args.Self();
}

}  // namespace riposte::ui_nodes
