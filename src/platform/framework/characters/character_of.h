#pragma once

#include "platform/framework/characters/character_host.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/values/scene_object_getters.h"

namespace riposte::framework {

// The character on the object `getter` yields for `args`; nullptr when it yields none or the
// object has no CharacterHost. How every node's character field is resolved.
inline CharacterHost* CharacterOf(const SceneObjectGetter& getter, const ScriptArgs& args) {
    const runtime::SceneObject* object = getter.Get(args).Get();
    return object != nullptr ? object->GetComponent<CharacterHost>() : nullptr;
}

}  // namespace riposte::framework
