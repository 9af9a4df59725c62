#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/framework/scripting/script_instruction.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/tasks/cancellation.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::framework {

// A designer-authored list of instructions run one after the other, each awaited before the
// next starts. Owns its instructions; move-only. The list must not change, move or go away while
// a run of it is in progress (cancel the run first).
class ScriptInstructions {
public:
    ScriptInstructions() = default;
    ScriptInstructions(ScriptInstructions&&) = default;
    ScriptInstructions& operator=(ScriptInstructions&&) = default;

    // Runs the list in order with these args. An empty list gives Task<>::Completed(). An empty
    // entry (a missing instruction in authored data) is skipped. An instruction's error ends the
    // run with that error; cancelling the returned task cancels the instruction in progress and
    // runs no further one.
    runtime::Task<> Run(ScriptArgs args) const;
    // The same, and the run also ends cancelled, before starting its next instruction, once
    // `token` reports cancelled (checked before each instruction, the first included).
    runtime::Task<> Run(ScriptArgs args, runtime::CancellationToken token) const;

    // Appends an instruction (authoring); a null one is an ArgumentError.
    void Add(std::unique_ptr<ScriptInstruction> instruction);
    // The number of entries, empty ones included.
    std::size_t Size() const { return m_List.size(); }
    bool IsEmpty() const { return m_List.empty(); }

    // Written as {"m_List": [{"type": ...}, ...]}.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_List", m_List); }

private:
    runtime::Task<> RunList(ScriptArgs args, runtime::CancellationToken token) const;

    std::vector<std::unique_ptr<ScriptInstruction>> m_List;
};

}  // namespace riposte::framework
