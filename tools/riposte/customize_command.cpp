#include <ostream>
#include <string>

#include "riposte/command.h"

namespace riposte::command {

int RunCustomize(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
    (void)args, (void)out;
    return UsageError(err, "customize", "not available yet");
}

}  // namespace riposte::command
