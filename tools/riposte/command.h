#pragma once

#include <iosfwd>
#include <span>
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

// Writes "riposte <subcommand>: <message>" on `err` and returns EXIT_USAGE.
int UsageError(std::ostream& err, std::string_view subcommand, std::string_view message);

}  // namespace riposte::command
