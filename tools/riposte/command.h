#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace riposte::command {

// Exit statuses of every subcommand.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_FAILED = 1;  // the input was read but is wrong (validation errors)
inline constexpr int EXIT_USAGE = 2;   // bad arguments, or a file that cannot be used

// The subcommands: arguments after the subcommand's name; output on `out`, errors one line
// each on `err`.
int RunDuel(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunValidate(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunCustomize(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunSchema(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
int RunAuthoring(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
// `progress` draws a progress bar on `err` (when it is a terminal).
int RunSimulate(std::span<const std::string_view> args, std::ostream& out, std::ostream& err,
                bool progress);

// A subcommand whose one argument is a folder: its name, its help text and the folder's name
// in the usage ("DIR").
struct FolderCommand {
    std::string_view name;
    std::string_view help;
    std::string_view placeholder;
};

// Reads the folder argument of `command` into `folder`. Returns the exit status when the
// subcommand is done: EXIT_OK after printing the help for --help, EXIT_USAGE for a bad or
// missing argument (through UsageError) or a path that is no folder ("<path>: not a folder");
// nullopt when `folder` names a folder.
std::optional<int> ReadFolderArgument(std::span<const std::string_view> args,
                                      const FolderCommand& command, std::ostream& out,
                                      std::ostream& err, std::string& folder);

// Writes "riposte <subcommand>: <message>" on `err` and returns EXIT_USAGE.
int UsageError(std::ostream& err, std::string_view subcommand, std::string_view message);

}  // namespace riposte::command
