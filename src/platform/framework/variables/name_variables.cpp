/*
 * Keeps named values in a vector searched from the front, so lookups take linear time and the
 * first match counts. Write and Load both go through Set when they store a value object, which
 * keeps names unique on those paths. Save filters the variables into a temporary set, and Load
 * merges a document into the present ones.
 */
#include "platform/framework/variables/name_variables.h"

#include <algorithm>
#include <utility>

#include "platform/framework/variables/value_types.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::framework {

VariableValue* NameVariables::Find(std::string_view name) const {
    const auto found = std::find_if(m_Variables.begin(), m_Variables.end(),
                                    [name](const NameVariable& v) { return v.m_Name == name; });
    // A null result means either an unknown name or a variable without a value; Write treats both
    // alike.
    return found != m_Variables.end() ? found->m_Value.get() : nullptr;
}

void NameVariables::Set(std::string_view name, std::unique_ptr<VariableValue> value) {
    for (NameVariable& variable : m_Variables) {
        if (variable.m_Name == name) {
            variable.m_Value = std::move(value);
            return;
        }
    }
    // Growing the vector moves the owning pointers, not the values, so pointers from Find to other
    // variables stay valid.
    m_Variables.push_back({std::string(name), std::move(value)});
}

void NameVariables::Write(std::string_view name, const std::any& value, IdString typeId,
                          const runtime::TypeRegistry* types) {
    if (VariableValue* existing = Find(name)) {
        existing->Set(value);
    } else if (types != nullptr) {
        // A failed creation must not reach Set, which would add the name with no value.
        if (std::unique_ptr<VariableValue> created = CreateValue(*types, typeId, value)) {
            Set(name, std::move(created));
        }
    }
}

runtime::WriteResult NameVariables::Save(const runtime::SerializationContext& context) const {
    NameVariables saved;
    for (const NameVariable& variable : m_Variables) {
        if (variable.m_Value != nullptr && variable.m_Value->CanSave()) {
            // The temporary set owns its values, so it takes copies and leaves this object
            // unchanged.
            saved.m_Variables.push_back({variable.m_Name, variable.m_Value->Copy()});
        }
    }
    return runtime::WriteJson(saved, context);
}

runtime::ReadResult NameVariables::Load(const runtime::Json& document,
                                        const runtime::JsonReadOptions& options) {
    NameVariables loaded;
    runtime::ReadResult result = runtime::ReadJson(document, loaded, options);
    // Nothing has been merged yet, so a failed read leaves the variables as they were.
    if (!result) return result;
    for (NameVariable& variable : loaded.m_Variables) {
        // If the document repeats a name, the later entry wins; a null value empties the variable.
        Set(variable.m_Name, std::move(variable.m_Value));
    }
    return result;
}

}  // namespace riposte::framework
