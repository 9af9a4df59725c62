/*
 * Implements the schema subcommand, which lists the types that have a JSON Schema, prints one
 * schema or writes them all into a folder. Arguments are checked first; then the content types are
 * registered, and the schemas are derived from that registry. The three modes exclude each other:
 * a folder selects writing, a type selects printing, and neither selects the list.
 */
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "authoring/schemas.h"
#include "duel/content.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/type_registry.h"
#include "riposte/command.h"

namespace riposte::command {
namespace {

constexpr std::string_view SCHEMA_HELP = R"(usage: riposte schema [TYPE] [--out DIR]

Prints the JSON Schema (draft 2020-12) of the documents of TYPE: an asset type ("Skill",
"MeleeWeapon", ...) or "scenario". Without TYPE, lists the types that have one.
  --out DIR   write every schema into DIR as TYPE.schema.json instead
)";

// Writes one file per schema name, so "Skill" becomes Skill.schema.json. It stops at the first
// file that fails and leaves those already written in place.
int WriteAll(const runtime::TypeRegistry& types, const std::filesystem::path& folder,
             std::ostream& out, std::ostream& err) {
    // The error code keeps create_directories from throwing. It is not examined, as a folder that
    // could not be made shows up when a file in it fails to open.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const std::string& name : authoring::SchemaNames(types)) {
        const std::filesystem::path file = folder / (name + ".schema.json");
        std::ofstream stream(file, std::ios::binary);
        stream << runtime::JsonText(authoring::SchemaOf(name, types));
        if (!stream) {
            err << file.string() << ": cannot be written\n";
            return EXIT_USAGE;
        }
    }
    out << folder.string() << ": " << authoring::SchemaNames(types).size() << " schemas\n";
    return EXIT_OK;
}

}  // namespace

int RunSchema(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    std::string type;
    std::string folder;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << SCHEMA_HELP;
            return EXIT_OK;
        }
        if (arg == "--out") {
            // `--out` as the last argument has no folder after it; this test also keeps the read
            // of args[++i] in range.
            if (i + 1 == args.size()) return UsageError(err, "schema", "--out needs a folder");
            folder = args[++i];
            continue;
        }
        if (arg.starts_with("-")) {
            return UsageError(err, "schema", "unknown option '" + std::string(arg) + "'");
        }
        if (!type.empty()) return UsageError(err, "schema", "one type only");
        type = arg;
    }
    if (!type.empty() && !folder.empty()) {
        return UsageError(err, "schema", "give a TYPE or --out, not both");
    }

    runtime::TypeRegistry types;
    // The registry starts empty, so this must come before any call that looks up schemas.
    duel::RegisterContentTypes(types);
    if (!folder.empty()) return WriteAll(types, folder, out, err);
    if (type.empty()) {
        for (const std::string& name : authoring::SchemaNames(types))
            out << name << '\n';
        return EXIT_OK;
    }
    const runtime::Json schema = authoring::SchemaOf(type, types);
    // A null schema is how an unknown type name is recognised; it is reported as a usage error
    // with a pointer to the list.
    if (schema.is_null()) {
        return UsageError(err, "schema", "no type '" + type + "' (riposte schema lists them)");
    }
    out << runtime::JsonText(schema);
    return EXIT_OK;
}

}  // namespace riposte::command
