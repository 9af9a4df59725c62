#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/serialization/json_text.h"

namespace riposte::runtime {
class TypeRegistry;
}

namespace riposte::authoring {

// The schema name of the duel scenario file.
inline constexpr std::string_view SCENARIO_SCHEMA = "scenario";

// The documents an author writes that have a schema: every asset type registered for Asset in
// `types` (in name order), then the scenario file.
std::vector<std::string> SchemaNames(const runtime::TypeRegistry& types);

// The JSON Schema of the document `name` names (an asset type or SCENARIO_SCHEMA), from the
// field lists its reader uses; null when `name` is neither.
runtime::Json SchemaOf(std::string_view name, const runtime::TypeRegistry& types);

}  // namespace riposte::authoring
