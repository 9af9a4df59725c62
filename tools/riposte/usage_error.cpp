/*
 * Prints a subcommand's error and returns EXIT_USAGE, so callers can report and return at once.
 */
#include <ostream>

#include "riposte/command.h"

namespace riposte::command {

int UsageError(std::ostream& err, std::string_view subcommand, std::string_view message) {
    err << "riposte " << subcommand << ": " << message << '\n';
    return EXIT_USAGE;
}

}  // namespace riposte::command
