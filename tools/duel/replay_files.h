#pragma once

#include <string_view>

namespace riposte::duel {

// The replay page's files, embedded when the command is built: the HTML template (with the
// placeholders @TITLE@, @STYLE@, @SCRIPT@ and @DATA@), its style sheet and its script.
extern const std::string_view REPLAY_HTML;
extern const std::string_view REPLAY_CSS;
extern const std::string_view REPLAY_JS;

}  // namespace riposte::duel
