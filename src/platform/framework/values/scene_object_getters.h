#pragma once

#include <string>

#include "platform/framework/values/value_getter.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::framework {

// A designer-set source of one scene object: reads none once the object is destroyed.
using SceneObjectGetter = ValueGetter<runtime::Ref<runtime::SceneObject>>;

// The getter kind of one chosen scene object (a scene reference, set when the scene is built;
// it has no serialized fields). Registered as "GetSceneObjectInstance".
class GetSceneObjectInstance final : public ValueGetterKind<runtime::Ref<runtime::SceneObject>> {
public:
    GetSceneObjectInstance() = default;
    explicit GetSceneObjectInstance(runtime::Ref<runtime::SceneObject> object) : m_Object(object) {}

    // A ready getter of the object (none allowed).
    static SceneObjectGetter Create(runtime::SceneObject* object);

    // The chosen object, whatever the args.
    runtime::Ref<runtime::SceneObject> Get(const ScriptArgs& args) const override;
    // The object's name; "(none)" without a live object.
    std::string ToString() const override;

private:
    runtime::Ref<runtime::SceneObject> m_Object;
};

// The getter kind of the args' self: the object that runs the node. Registered as
// "GetSceneObjectSelf".
class GetSceneObjectSelf final : public ValueGetterKind<runtime::Ref<runtime::SceneObject>> {
public:
    // A ready getter of self.
    static SceneObjectGetter Create();

    runtime::Ref<runtime::SceneObject> Get(const ScriptArgs& args) const override;
    // "Self".
    std::string ToString() const override { return "Self"; }
};

// The getter kind of the World's registered player (PlayerRegistry), found through the World of
// the args' self; none without a self or a player. Registered as "GetGameObjectPlayer".
class GetGameObjectPlayer final : public ValueGetterKind<runtime::Ref<runtime::SceneObject>> {
public:
    // A ready getter of the player.
    static SceneObjectGetter Create();

    runtime::Ref<runtime::SceneObject> Get(const ScriptArgs& args) const override;
    // "Player".
    std::string ToString() const override { return "Player"; }
};

}  // namespace riposte::framework
