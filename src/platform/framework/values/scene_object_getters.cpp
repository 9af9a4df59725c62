#include "platform/framework/values/scene_object_getters.h"

#include <memory>

#include "platform/framework/input/player_registry.h"

namespace riposte::framework {

ValueGetter<runtime::SceneObject*> GetGameObjectPlayer::Create() {
    return ValueGetter<runtime::SceneObject*>(std::make_unique<GetGameObjectPlayer>());
}

runtime::SceneObject* GetGameObjectPlayer::Get(const ScriptArgs& args) const {
    const runtime::SceneObject* self = args.Self();
    return self != nullptr ? PlayerRegistry::Get(self->GetWorld()).Player() : nullptr;
}

}  // namespace riposte::framework
