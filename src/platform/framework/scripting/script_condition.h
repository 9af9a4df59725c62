#pragma once

#include <string>

#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// Base of one designer-chosen condition: a test against the ScriptArgs of the node that asks.
// Conditions are polymorphic values, registered by class name in a TypeRegistry (for the base
// ScriptCondition) and written as {"type": "<class name>", ...fields}.
class ScriptCondition {
public:
    virtual ~ScriptCondition() = default;

    // True when the condition holds for these args.
    virtual bool Check(const ScriptArgs& args) const = 0;

    // The designer-facing summary of what this condition tests with its current fields, as
    // the editor's list shows it; empty unless the condition gives one.
    virtual std::string GetSummary() const { return {}; }

    // The condition's serialized fields, in data-model order; none by default.
    virtual void Fields(runtime::FieldVisitor& /*visitor*/) {}
};

}  // namespace riposte::framework
