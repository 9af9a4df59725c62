/*
 * Implements three sources of a scene object: a fixed reference, the args' self, and the player
 * registered in self's World. Each Create wraps a new kind in a getter that owns it, and the
 * object is looked up at each read.
 */
#include "platform/framework/values/scene_object_getters.h"

#include <memory>

#include "platform/framework/input/player_registry.h"

namespace riposte::framework {

SceneObjectGetter GetSceneObjectInstance::Create(runtime::SceneObject* object) {
    return SceneObjectGetter(std::make_unique<GetSceneObjectInstance>(object));
}

runtime::Ref<runtime::SceneObject> GetSceneObjectInstance::Get(const ScriptArgs& /*args*/) const {
    return m_Object;
}

std::string GetSceneObjectInstance::ToString() const {
    // The reference gives null once its object is destroyed, so the text falls back to "(none)".
    const runtime::SceneObject* object = m_Object.Get();
    return object != nullptr ? object->GetName() : std::string("(none)");
}

SceneObjectGetter GetSceneObjectSelf::Create() {
    return SceneObjectGetter(std::make_unique<GetSceneObjectSelf>());
}

runtime::Ref<runtime::SceneObject> GetSceneObjectSelf::Get(const ScriptArgs& args) const {
    return args.Self();
}

SceneObjectGetter GetGameObjectPlayer::Create() {
    return SceneObjectGetter(std::make_unique<GetGameObjectPlayer>());
}

runtime::Ref<runtime::SceneObject> GetGameObjectPlayer::Get(const ScriptArgs& args) const {
    const runtime::SceneObject* self = args.Self();
    // The World comes from self alone; a target without a self yields none.
    return self != nullptr ? PlayerRegistry::Get(self->GetWorld()).Player() : nullptr;
}

}  // namespace riposte::framework
