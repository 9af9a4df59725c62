/*
 * Implements the duel subcommand: parses its arguments, loads the scenario, runs it to the end and
 * writes the results. The records go to standard output first, then the optional picture and
 * replay page to their files, all from the same finished duel. Bad arguments, a scenario that does
 * not load and a file that cannot be written each end the command early with EXIT_USAGE.
 */
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include "duel/duel.h"
#include "duel/record_writer.h"
#include "duel/replay_page.h"
#include "duel/svg_writer.h"
#include "riposte/command.h"

namespace riposte::command {
namespace {

constexpr std::string_view DUEL_HELP =
    R"(usage: riposte duel SCENARIO.json [--json] [--svg FILE] [--html FILE] [--hash] [--rate HZ]

Plays the scenario headless and prints its combat log, one line per event.
  --json       print JSON lines instead: a "duel" header, then the events (and hashes)
  --svg FILE   draw the arena and a timeline per character into FILE
  --html FILE  write a replay page to scrub frame by frame into FILE (self-contained)
  --hash       print a hash of the simulation state per frame and at the end
  --rate HZ    override the scenario's frame rate
)";

// What the command line asked for. An empty `svg` or `html` means that file is not written, and an
// unset `rate` keeps the scenario's own frame rate.
struct DuelOptions {
    std::string scenario;
    bool json = false;
    bool hash = false;
    std::string svg;
    std::string html;
    std::optional<float> rate;
};

// The whole text must be a number: "60" passes, while "60fps" stops at the "f" and is refused.
// Writing the lower bound as !(value > 0) also refuses NaN, for which every comparison is false;
// infinity fails the upper bound of 10000.
std::optional<float> ParseRate(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0f) ||
        value > 10000.0f) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int RunDuel(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    DuelOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out << DUEL_HELP;
            return EXIT_OK;
        }
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--hash") {
            options.hash = true;
        } else if (arg == "--svg" || arg == "--html" || arg == "--rate") {
            if (i + 1 >= args.size())
                return UsageError(err, "duel", std::string(arg) + " needs a value");
            // Stepping `i` here consumes the value, so that the loop does not read it again as the
            // scenario or an option.
            const std::string_view value = args[++i];
            if (arg == "--svg") {
                options.svg = value;
            } else if (arg == "--html") {
                // Assigns and tests at once: a refused rate leaves the optional empty, which leads
                // to the usage error.
                options.html = value;
            } else if (!(options.rate = ParseRate(value))) {
                return UsageError(
                    err, "duel",
                    "--rate: expected frames per second above 0, got '" + std::string(value) + "'");
            }
        } else if (arg.starts_with("-")) {
            // A scenario path that begins with "-" ends up here too, since options are told apart
            // by that first character alone.
            return UsageError(err, "duel", "unknown option '" + std::string(arg) + "'");
        } else if (options.scenario.empty()) {
            options.scenario = arg;
        } else {
            return UsageError(err, "duel", "one scenario only");
        }
    }
    if (options.scenario.empty()) return UsageError(err, "duel", "expected SCENARIO.json");

    runtime::ReadResult result;
    const std::unique_ptr<duel::Duel> duel = duel::LoadDuel(options.scenario, result);
    // Null is the sign of a failed load; `result` then holds the message to print.
    if (duel == nullptr) {
        err << result.message << '\n';
        return EXIT_USAGE;
    }
    // The rate has to be replaced before Run, which plays the duel from start to finish in one
    // call.
    if (options.rate) duel->SetRate(*options.rate);

    duel->Run();
    const std::string title = std::filesystem::path(options.scenario).stem().string();
    // The log is written before either file is opened, so it is already out when a picture or page
    // fails.
    duel::WriteRecords(*duel, title, {.json = options.json, .hashes = options.hash}, out);

    if (!options.svg.empty()) {
        // Binary mode keeps line ends the same on every platform.
        std::ofstream svg(options.svg, std::ios::binary | std::ios::trunc);
        if (svg) duel::WriteSvg(*duel, svg);
        // Testing after the write covers both a file that did not open and a write that put the
        // stream into an error state.
        if (!svg) {
            err << options.svg << ": cannot write the picture\n";
            return EXIT_USAGE;
        }
    }
    if (!options.html.empty()) {
        std::ofstream html(options.html, std::ios::binary | std::ios::trunc);
        if (html) duel::WriteReplayPage(*duel, title, html);
        if (!html) {
            err << options.html << ": cannot write the replay page\n";
            return EXIT_USAGE;
        }
    }
    return EXIT_OK;
}

}  // namespace riposte::command
