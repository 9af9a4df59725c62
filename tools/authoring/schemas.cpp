/*
 * Names the documents that have a schema and builds each schema on request, from the registry's
 * asset types plus the duel scenario.
 */
#include "authoring/schemas.h"

#include "duel/scenario.h"
#include "platform/runtime/assets/asset.h"
#include "platform/runtime/serialization/json_schema_writer.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::authoring {

std::vector<std::string> SchemaNames(const runtime::TypeRegistry& types) {
    std::vector<std::string> names;
    for (const std::string_view name : types.Names<runtime::Asset>())
        names.emplace_back(name);
    names.emplace_back(SCENARIO_SCHEMA);
    return names;
}

runtime::Json SchemaOf(std::string_view name, const runtime::TypeRegistry& types) {
    // The scenario is handled apart from the registry's assets, just as SchemaNames adds it by
    // hand.
    if (name == SCENARIO_SCHEMA) return runtime::JsonSchemaOf<duel::Scenario>("Scenario", types);
    return runtime::AssetSchemaOf(name, types);
}

}  // namespace riposte::authoring
