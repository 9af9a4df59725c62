#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/variables/id_string.h"
#include "platform/framework/variables/variable_value.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/serialization/json_fwd.h"
#include "platform/runtime/serialization/read_result.h"
#include "platform/runtime/serialization/serialization_context.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::framework {

// A list variable: values of one type id by index (an element may hold none); held by
// LocalListVariables and GlobalListVariables. Owns the values; move-only.
class ListVariables {
public:
    // An empty list of the type "number".
    ListVariables();
    explicit ListVariables(IdString typeId) : m_TypeID(typeId.String()) {}

    // The type id of the list's values.
    IdString TypeID() const { return IdString(m_TypeID); }
    std::size_t Size() const { return m_Values.size(); }

    // The element at `index`; nullptr when the index is outside the list or it holds none.
    VariableValue* Get(int index) const;
    // Appends `value` (none allowed).
    void Add(std::unique_ptr<VariableValue> value) { m_Values.push_back(std::move(value)); }
    // Writes an untyped value into the element at `index` through its value's Set; an element
    // that holds none gets a value of the list's type from `types` (nothing without types). An
    // index outside the list writes nothing.
    void Write(int index, const std::any& value, const runtime::TypeRegistry* types);

    // The save document, {"m_TypeID", "m_Values"}, when every value can be saved (CanSave);
    // null (ok, nothing to save) when one cannot, since indices must survive a load.
    runtime::WriteResult Save(const runtime::SerializationContext& context) const;
    // Restores a save document: the saved list replaces this one; null changes nothing. On
    // error nothing changes.
    runtime::ReadResult Load(const runtime::Json& document,
                             const runtime::JsonReadOptions& options);

    // Written as {"m_TypeID": "<type id>", "m_Values": [{"type": ...} or null, ...]}.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_TypeID", m_TypeID);
        visitor.Visit("m_Values", m_Values);
    }

private:
    std::string m_TypeID;
    std::vector<std::unique_ptr<VariableValue>> m_Values;
};

}  // namespace riposte::framework
