#pragma once

#include <any>
#include <memory>

#include "platform/framework/variables/id_string.h"
#include "platform/framework/variables/variable_value.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::framework {

// The value-type registry is the TypeRegistry's family of VariableValue: each value class is
// registered under its type id's text (its RuntimeInit), which is also the "type" its saved
// data names. Worlds own one registry (World::Types()), so there is no global table.

// A new value of the type registered as `typeId` in `types`, holding `value` when it is of that
// type (VariableValue::Set); null when no such type is registered.
std::unique_ptr<VariableValue> CreateValue(const runtime::TypeRegistry& types, IdString typeId,
                                           const std::any& value);

}  // namespace riposte::framework
