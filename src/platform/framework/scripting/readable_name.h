#pragma once

#include <string>
#include <string_view>

namespace riposte::framework {

// The designer-facing form of a code name, split into words: a space goes before an upper-case
// letter that follows a lower-case letter or a digit ("FinishRecovery" → "Finish Recovery"), and
// before the last capital of a run of capitals that a lower-case letter follows ("HTTPServer" →
// "HTTP Server"). Everything else, spaces included, is kept as it is.
std::string ReadableName(std::string_view name);

}  // namespace riposte::framework
