#pragma once

#include "platform/framework/values/value_getter.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::melee {

// The scene object a striker's section getter yields; none reads as no section.
using SceneObjectRef = runtime::Ref<runtime::SceneObject>;

// The section kind that yields the args' self object: a striker's own scene object by default.
// Registered as "GetSceneObjectSelf".
class GetSceneObjectSelf final : public framework::ValueGetterKind<SceneObjectRef> {
public:
    // The self object of the args, or none.
    SceneObjectRef Get(const framework::ScriptArgs& args) const override { return args.Self(); }
};

// The section kind that yields one fixed scene object (none once it is destroyed). A link to a
// live object is not authored data, so it writes no fields and reads back as none.
// Registered as "GetSceneObjectInstance".
class GetSceneObjectInstance final : public framework::ValueGetterKind<SceneObjectRef> {
public:
    GetSceneObjectInstance() = default;
    // Yields `object` while it lives.
    explicit GetSceneObjectInstance(SceneObjectRef object) : m_Object(object) {}

    // The fixed object, whatever the args.
    SceneObjectRef Get(const framework::ScriptArgs& /*args*/) const override { return m_Object; }

private:
    SceneObjectRef m_Object;
};

}  // namespace riposte::melee
