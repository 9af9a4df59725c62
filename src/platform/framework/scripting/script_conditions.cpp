/*
 * Evaluates a list of conditions as one logical AND.
 */
#include "platform/framework/scripting/script_conditions.h"

#include <utility>

#include "platform/runtime/core/errors.h"

namespace riposte::framework {

bool ScriptConditions::Check(const ScriptArgs& args) const {
    for (const auto& condition : m_List) {
        if (condition != nullptr && !condition->Check(args)) return false;
    }
    return true;
}

void ScriptConditions::Add(std::unique_ptr<ScriptCondition> condition) {
    // Rejected here although Check tolerates null entries: those may come from authored data,
    // while a null passed by code is a caller's error.
    if (condition == nullptr)
        throw runtime::ArgumentError("ScriptConditions::Add: the condition is null");
    m_List.push_back(std::move(condition));
}

}  // namespace riposte::framework
