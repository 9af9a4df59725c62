/*
 * Finds, fills, saves and restores the elements of a list by position. An index outside the list
 * is ignored, so a write never lengthens it. Save and Load treat the list as one unit, because an
 * element is known only by its index.
 */
#include "platform/framework/variables/list_variables.h"

#include <algorithm>
#include <utility>

#include "platform/framework/variables/built_in_values.h"
#include "platform/framework/variables/value_types.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::framework {

ListVariables::ListVariables() : ListVariables(ValueNumber::TYPE_ID) {}

VariableValue* ListVariables::Get(int index) const {
    // With three elements, 0 to 2 pass, while -1 and 3 give nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= m_Values.size()) return nullptr;
    return m_Values[static_cast<std::size_t>(index)].get();
}

void ListVariables::Write(int index, const std::any& value, const runtime::TypeRegistry* types) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Values.size()) return;
    std::unique_ptr<VariableValue>& element = m_Values[static_cast<std::size_t>(index)];
    if (element != nullptr) {
        element->Set(value);
    } else if (types != nullptr) {
        // An unregistered type id makes CreateValue return null, so the element stays empty.
        element = CreateValue(*types, TypeID(), value);
    }
}

runtime::WriteResult ListVariables::Save(const runtime::SerializationContext& context) const {
    // Empty elements pass because they are written as null and keep their place. Leaving out
    // element 1 of three would shift element 2 to index 1 on load.
    const bool savable = std::all_of(m_Values.begin(), m_Values.end(), [](const auto& value) {
        return value == nullptr || value->CanSave();
    });
    if (!savable) return {};
    return runtime::WriteJson(*this, context);
}

runtime::ReadResult ListVariables::Load(const runtime::Json& document,
                                        const runtime::JsonReadOptions& options) {
    if (document.is_null()) return {};
    // Reading into a separate list keeps this one whole if ReadJson fails.
    ListVariables loaded;
    runtime::ReadResult result = runtime::ReadJson(document, loaded, options);
    if (result) *this = std::move(loaded);
    return result;
}

}  // namespace riposte::framework
