#pragma once

#include "platform/framework/characters/character_host.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/scene_object_getters.h"

namespace riposte::melee {

// The character on the object `getter` yields for `args`; nullptr when it yields none or the
// object has no CharacterHost.
inline framework::CharacterHost* CharacterOf(const framework::SceneObjectGetter& getter,
                                             const framework::ScriptArgs& args) {
    const runtime::SceneObject* object = getter.Get(args).Get();
    return object != nullptr ? object->GetComponent<framework::CharacterHost>() : nullptr;
}

}  // namespace riposte::melee
