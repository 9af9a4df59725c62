#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/variables/id_string.h"
#include "platform/framework/variables/variable_value.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/json_fwd.h"
#include "platform/runtime/serialization/read_result.h"
#include "platform/runtime/serialization/serialization_context.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::framework {

// One named variable: its name and its value (none until something is stored).
struct NameVariable {
    std::string m_Name;
    std::unique_ptr<VariableValue> m_Value;

    // Written as {"m_Name", "m_Value": {"type": <type id>, ...} or null}.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Name", m_Name);
        visitor.Visit("m_Value", m_Value);
    }
};

// Variables by name, in the order they were made; held by LocalNameVariables and
// GlobalNameVariables. Owns the values; move-only.
class NameVariables {
public:
    // The value of the variable `name`; nullptr when there is none or it holds none. Valid until
    // that variable is set again.
    VariableValue* Find(std::string_view name) const;
    // Makes `name` hold `value` (none allowed), adding the variable when it is new.
    void Set(std::string_view name, std::unique_ptr<VariableValue> value);
    // Writes an untyped value into `name` through its value's Set; when the variable has no
    // value yet, one of type `typeId` is made from `types` (nothing without types or such a
    // type).
    void Write(std::string_view name, const std::any& value, IdString typeId,
               const runtime::TypeRegistry* types);

    const std::vector<NameVariable>& Variables() const { return m_Variables; }

    // The save document: every variable whose value can be saved (CanSave), in order, as
    // {"m_Variables": [...]}.
    runtime::WriteResult Save(const runtime::SerializationContext& context) const;
    // Restores a save document: each variable in it replaces the value under its name; the
    // others are kept. On error nothing changes.
    runtime::ReadResult Load(const runtime::Json& document,
                             const runtime::JsonReadOptions& options);

    // Written as {"m_Variables": [{"m_Name", "m_Value"}, ...]}: every variable, as authored.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_Variables", m_Variables); }

private:
    std::vector<NameVariable> m_Variables;
};

}  // namespace riposte::framework
