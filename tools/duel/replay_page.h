#pragma once

#include <iosfwd>
#include <string_view>

namespace riposte::duel {

class Duel;

// Writes the replay page of a duel that has run: one self-contained HTML file (its script, style
// and data inline; nothing fetched) holding the records `--json --hash` prints, one per line,
// with a pose record after each frame's hash. `title` names the fight on the page.
void WriteReplayPage(const Duel& duel, std::string_view title, std::ostream& out);

}  // namespace riposte::duel
