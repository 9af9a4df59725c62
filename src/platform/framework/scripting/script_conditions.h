#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/framework/scripting/script_condition.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// A designer-authored list of conditions that must all hold. An empty list passes. Owns its
// conditions; move-only.
class ScriptConditions {
public:
    ScriptConditions() = default;
    ScriptConditions(ScriptConditions&&) = default;
    ScriptConditions& operator=(ScriptConditions&&) = default;

    // True when every condition holds, tested in list order; the test stops at the first that
    // fails. An empty entry (a missing condition in authored data) has nothing to test and passes.
    bool Check(const ScriptArgs& args) const;

    // Appends a condition (authoring); a null one is an ArgumentError.
    void Add(std::unique_ptr<ScriptCondition> condition);
    std::size_t Size() const { return m_List.size(); }

    // Written as {"m_List": [{"type": ...}, ...]}.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_List", m_List); }

private:
    std::vector<std::unique_ptr<ScriptCondition>> m_List;
};

}  // namespace riposte::framework
