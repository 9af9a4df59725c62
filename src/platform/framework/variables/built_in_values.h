#pragma once

#include <string>

#include "platform/framework/variables/id_string.h"
#include "platform/framework/variables/t_value.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/scene/scene_object.h"

// The framework's own value types, registered by RegisterFrameworkTypes.
namespace riposte::framework {

// A number (double, as every number of the framework); "number", saved.
class ValueNumber final : public TValue<ValueNumber, double> {
public:
    static constexpr IdString TYPE_ID{"number"};
    using TValue::TValue;
};

// A text; "string", saved.
class ValueString final : public TValue<ValueString, std::string> {
public:
    static constexpr IdString TYPE_ID{"string"};
    using TValue::TValue;
};

// A truth value; "boolean", saved.
class ValueBool final : public TValue<ValueBool, bool> {
public:
    static constexpr IdString TYPE_ID{"boolean"};
    using TValue::TValue;
};

// A scene object, reading none once it is destroyed; "scene-object", not saved.
class ValueSceneObject final : public TValue<ValueSceneObject, runtime::Ref<runtime::SceneObject>> {
public:
    static constexpr IdString TYPE_ID{"scene-object"};
    using TValue::TValue;
};

}  // namespace riposte::framework
