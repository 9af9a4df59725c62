/*
 * Makes a randomized character record from a seed, or looks one up in a saved-characters file, and
 * prints it as JSON. RunCustomize parses all arguments before choosing Randomize or Load, so a bad
 * command line touches no file. Both paths share the options struct and the save-file reader, and
 * both find a record by its exact name.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "customizer/core/character_customization.h"
#include "customizer/core/save_file.h"
#include "customizer/records/tailor_save_data.h"
#include "duel/content.h"
#include "platform/runtime/io/file_system.h"
#include "platform/runtime/serialization/json_text.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/world/world.h"
#include "riposte/command.h"
#include "riposte/customize_model.h"

namespace riposte::command {
namespace {

constexpr std::string_view CUSTOMIZE_HELP =
    R"(usage: riposte customize --seed N [--name NAME] [--out FILE] [--content DIR]
       riposte customize --load FILE --name NAME

Randomizes a character from the content's customization tables with the seed and prints its
record; --out saves it under its name (default "Random N") into the saved-characters document
FILE, replacing a record of that name. --load prints the record saved under NAME in FILE.
The content folder is assets/content unless --content names another. Only the files given are
read or written; a file that cannot be read is reported and left as it was.
)";

struct CustomizeOptions {
    // Optional rather than 0 by default, so that --seed 0 counts as given.
    std::optional<std::uint64_t> seed;
    std::string name;
    std::string out;
    std::string load;
    std::string content = "assets/content";
};

std::string RecordText(const customizer::Tailor_CharacterData& record) {
    return runtime::JsonText(runtime::WriteJson(record).value);
}

// Needs options.seed to be set, which RunCustomize checks. The record is printed only after any
// save has succeeded, so a failed run leaves `out` empty.
int Randomize(const CustomizeOptions& options, std::ostream& out, std::ostream& err) {
    runtime::World world(*options.seed);
    // The types go in before LoadContent, which is handed the same registry to read the assets
    // with.
    duel::RegisterContentTypes(world.Types());
    const runtime::ContentReport report =
        duel::LoadContent(options.content, world.Assets(), world.Types());
    if (const std::string error = duel::FirstContentError(options.content, report);
        !error.empty()) {
        err << error << '\n';
        return EXIT_USAGE;
    }
    customizer::CharacterCustomization& character =
        BuildCustomizableCharacter(world, world.Assets());
    if (character.Randomizer == nullptr) {
        err << options.content << ": no randomizer among the content's assets\n";
        return EXIT_USAGE;
    }
    const std::string name =
        options.name.empty() ? "Random " + std::to_string(*options.seed) : options.name;
    character.setCharacterName(name);
    world.Step(1.0f / 30.0f);  // the customizer starts
    character.randomizeCharacterAndOutfit();
    // The stored record is looked for only after this second step, once the world has run a frame
    // with the randomized character.
    world.Step(1.0f / 30.0f);
    if (!character.StoredCharacterData) {
        err << options.content << ": the randomizer made no record\n";
        return EXIT_FAILED;
    }
    // A copy, so setting the name below leaves the character's own data alone. That name is the
    // key for the replacement here and for a later --load.
    customizer::Tailor_CharacterData record = *character.StoredCharacterData;
    record.CharacterName = name;
    if (!options.out.empty()) {
        runtime::FileSystem files;
        customizer::Tailor_SaveData saved;
        // The whole document is read first because the write below puts out all of `saved`; the
        // other characters survive only by being in it. A read error therefore returns before
        // anything is written.
        const runtime::ReadResult read = customizer::ReadSaveFile(files, options.out, saved);
        if (!read) {
            err << read.message << '\n';
            return EXIT_USAGE;
        }
        auto& list = saved.SavedCharacters;
        const auto same = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
            return entry.CharacterName == name;
        });
        // Replacing in place keeps the record's position in the list and stops repeated runs with
        // one name from adding duplicates.
        if (same != list.end()) {
            *same = record;
        } else {
            list.push_back(record);
        }
        const runtime::FileWriteResult written =
            customizer::WriteSaveFile(files, options.out, saved);
        if (!written) {
            err << written.message << '\n';
            return EXIT_USAGE;
        }
    }
    out << RecordText(record);
    return EXIT_OK;
}

int Load(const CustomizeOptions& options, std::ostream& out, std::ostream& err) {
    customizer::Tailor_SaveData saved;
    const runtime::ReadResult read =
        customizer::ReadSaveFile(runtime::FileSystem(), options.load, saved);
    if (!read) {
        err << read.message << '\n';
        return EXIT_USAGE;
    }
    // The first record with the name wins. A readable file without that name gives EXIT_FAILED,
    // while an unreadable one gives EXIT_USAGE.
    for (const customizer::Tailor_CharacterData& record : saved.SavedCharacters) {
        if (record.CharacterName != options.name) continue;
        out << RecordText(record);
        return EXIT_OK;
    }
    err << options.load << ": no character saved as \"" << options.name << "\"\n";
    return EXIT_FAILED;
}

}  // namespace

int RunCustomize(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    CustomizeOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << CUSTOMIZE_HELP;
            return EXIT_OK;
        }
        // Names are checked before the value is fetched, so a misspelt last option is reported as
        // unknown, not as lacking a value.
        if (arg != "--seed" && arg != "--name" && arg != "--out" && arg != "--load" &&
            arg != "--content") {
            return UsageError(err, "customize", "unknown argument '" + std::string(arg) + "'");
        }
        if (i + 1 >= args.size())
            return UsageError(err, "customize", std::string(arg) + " needs a value");
        // Takes the next argument whatever it looks like, so in "--name --help" the name is
        // "--help". An option given twice keeps its last value.
        const std::string_view value = args[++i];
        if (arg == "--seed") {
            std::uint64_t seed = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), seed);
            // from_chars stops at the first character that does not fit, so the end is compared
            // too: "12x" parses as 12 but is refused. A minus sign or a number above 64 bits sets
            // the error.
            if (error != std::errc() || end != value.data() + value.size()) {
                return UsageError(
                    err, "customize",
                    "--seed: expected a whole number, got '" + std::string(value) + "'");
            }
            options.seed = seed;
        } else if (arg == "--name") {
            options.name = value;
        } else if (arg == "--out") {
            options.out = value;
        } else if (arg == "--load") {
            options.load = value;
        } else {
            options.content = value;
        }
    }
    // Checked after the loop so that the order of the options does not matter.
    if (options.seed && !options.load.empty()) {
        return UsageError(err, "customize", "--seed and --load do not go together");
    }
    if (options.seed) return Randomize(options, out, err);
    if (options.load.empty())
        return UsageError(err, "customize", "expected --seed N or --load FILE");
    if (options.name.empty()) return UsageError(err, "customize", "--load needs --name NAME");
    return Load(options, out, err);
}

}  // namespace riposte::command
