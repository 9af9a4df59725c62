#pragma once

#include "platform/framework/values/value_getter.h"

namespace riposte::runtime {
class SceneObject;
}

namespace riposte::framework {

// The scene-object kind that yields the World's registered player (PlayerRegistry), found
// through the World of the args' self; none without a self or a player. Registered as
// "GetGameObjectPlayer" (RegisterFrameworkTypes).
class GetGameObjectPlayer final : public ValueGetterKind<runtime::SceneObject*> {
public:
    // A ready getter of this kind.
    static ValueGetter<runtime::SceneObject*> Create();

    // The registered player, or nullptr.
    runtime::SceneObject* Get(const ScriptArgs& args) const override;
};

}  // namespace riposte::framework
