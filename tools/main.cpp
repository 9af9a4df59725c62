/*
 * Picks the subcommand named by the first argument and returns its exit status as that of the
 * process. Each Run function gets the arguments after the name and the streams to write to, so
 * parsing options is left to the subcommand.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "riposte/command.h"

namespace {

constexpr std::string_view HELP = R"(usage: riposte <command> [options]

commands:
  duel SCENARIO.json   play a scripted fight headless and print its combat log
  validate DIR         check a content folder; exit 1 when it has errors
  customize            randomize, save and load customized characters
  schema [TYPE]        print the JSON Schema of an asset type or the scenario file
  authoring ASSETS     print the authoring guide (docs/authoring.md)
  simulate SCENARIO.json --matches N
                       play seeded variations of a scenario on threads, one JSON line each

Run `riposte <command> --help` for the options of each.
)";

}  // namespace

int main(int argc, char** argv) {
    using namespace riposte::command;
    // The views point into argv and `rest` points into this vector, so no argument text is copied;
    // both outlive the subcommand's call.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Has to come before front(), which is undefined on an empty vector.
    if (args.empty()) {
        std::cerr << HELP;
        return EXIT_USAGE;
    }
    const std::string_view name = args.front();
    const std::span<const std::string_view> rest(args.begin() + 1, args.end());
    if (name == "--help" || name == "-h" || name == "help") {
        std::cout << HELP;
        return EXIT_OK;
    }
    if (name == "duel") return RunDuel(rest, std::cout, std::cerr);
    if (name == "validate") return RunValidate(rest, std::cout, std::cerr);
    if (name == "customize") return RunCustomize(rest, std::cout, std::cerr);
    if (name == "schema") return RunSchema(rest, std::cout, std::cerr);
    if (name == "authoring") return RunAuthoring(rest, std::cout, std::cerr);
    // The progress bar is asked for only when stderr is a terminal, so a redirected error log
    // stays free of it.
    if (name == "simulate") return RunSimulate(rest, std::cout, std::cerr, isatty(STDERR_FILENO));
    std::cerr << "riposte: unknown command '" << name << "' (try riposte --help)\n";
    return EXIT_USAGE;
}
