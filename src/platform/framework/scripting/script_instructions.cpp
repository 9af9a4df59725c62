/*
 * Runs a list of instructions as a single task. Both Run overloads lead to RunList, the coroutine
 * that awaits the entries in turn; an empty list never reaches it.
 */
#include "platform/framework/scripting/script_instructions.h"

#include <utility>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/tasks/task_cancelled_error.h"

namespace riposte::framework {

runtime::Task<> ScriptInstructions::Run(ScriptArgs args) const {
    return Run(std::move(args), runtime::CancellationToken());
}

runtime::Task<> ScriptInstructions::Run(ScriptArgs args, runtime::CancellationToken token) const {
    if (m_List.empty()) return runtime::Task<>::Completed();
    return RunList(std::move(args), std::move(token));
}

void ScriptInstructions::Add(std::unique_ptr<ScriptInstruction> instruction) {
    if (instruction == nullptr)
        throw runtime::ArgumentError("ScriptInstructions::Add: the instruction is null");
    m_List.push_back(std::move(instruction));
}

// The parameters are taken by value so that they live in the coroutine's frame across waits.
runtime::Task<> ScriptInstructions::RunList(ScriptArgs args,
                                            runtime::CancellationToken token) const {
    // By index: the list is read again after every wait.
    for (std::size_t i = 0; i < m_List.size(); ++i) {
        // Read only between instructions: a token cancelled during the last one does not make the
        // run end cancelled.
        if (token.IsCancelled()) throw runtime::TaskCancelledError();
        // Each instruction gets its own copy of args, so a target it changes does not reach the
        // next one.
        if (m_List[i] != nullptr) co_await m_List[i]->Run(args);
    }
}

}  // namespace riposte::framework
