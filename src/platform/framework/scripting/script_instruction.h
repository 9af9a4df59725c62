#pragma once

#include <string>

#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::framework {

// Base of one designer-chosen instruction: an action run against the ScriptArgs of the node that
// runs it, which may take frames. Instructions are polymorphic values, registered by class name
// in a TypeRegistry (for the base ScriptInstruction) and written as {"type": "<class name>", ...}.
class ScriptInstruction {
public:
    virtual ~ScriptInstruction() = default;

    // Starts the instruction: the task runs at once to its first wait and ends when the
    // instruction is done (Task<>::Completed() for one that finishes at once). The args are
    // copied, so the run keeps them across frames; the instruction itself must outlive the task,
    // or the task be cancelled first.
    virtual runtime::Task<> Run(ScriptArgs args) const = 0;

    // The designer-facing summary of what this instruction does with its current fields.
    virtual std::string GetTitle() const = 0;

    // The instruction's serialized fields, in data-model order; none by default.
    virtual void Fields(runtime::FieldVisitor& /*visitor*/) {}
};

}  // namespace riposte::framework
