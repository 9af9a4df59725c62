/*
 * Builds a value in two steps: the registry creates it from the type id's text, then Set stores
 * the content.
 */
#include "platform/framework/variables/value_types.h"

namespace riposte::framework {

std::unique_ptr<VariableValue> CreateValue(const runtime::TypeRegistry& types, IdString typeId,
                                           const std::any& value) {
    std::unique_ptr<VariableValue> created = types.Create<VariableValue>(typeId.String());
    if (created != nullptr) created->Set(value);
    return created;
}

}  // namespace riposte::framework
