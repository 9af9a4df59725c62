#include "duel/replay_page.h"

#include <ostream>
#include <sstream>
#include <string>

#include "duel/duel.h"
#include "duel/markup_text.h"
#include "duel/record_writer.h"
#include "duel/replay_files.h"

namespace riposte::duel {
namespace {

// The data as a script element may hold it: "</" would end the element early.
std::string ScriptSafe(std::string text) {
    for (std::size_t at = text.find("</"); at != std::string::npos; at = text.find("</", at + 2))
        text.replace(at, 2, "<\\/");
    return text;
}

// What `riposte duel --json --hash` prints, with a pose after each frame's hash.
std::string PageRecords(const Duel& duel, std::string_view title) {
    std::ostringstream records;
    WriteRecords(duel, title, {.json = true, .hashes = true, .poses = true}, records);
    return records.str();
}

}  // namespace

void WriteReplayPage(const Duel& duel, std::string_view title, std::ostream& out) {
    const std::pair<std::string_view, std::string> parts[] = {
        {"@TITLE@", MarkupText(title)},
        {"@STYLE@", std::string(REPLAY_CSS)},
        {"@SCRIPT@", std::string(REPLAY_JS)},
        {"@DATA@", ScriptSafe(PageRecords(duel, title))},
    };
    // Each placeholder is replaced once, in template order; what replaces it is never scanned.
    std::string_view rest = REPLAY_HTML;
    while (!rest.empty()) {
        std::size_t next = std::string_view::npos;
        const std::pair<std::string_view, std::string>* found = nullptr;
        for (const auto& part : parts) {
            const std::size_t at = rest.find(part.first);
            if (at < next) {
                next = at;
                found = &part;
            }
        }
        if (found == nullptr) {
            out << rest;
            break;
        }
        out << rest.substr(0, next) << found->second;
        rest.remove_prefix(next + found->first.size());
    }
}

}  // namespace riposte::duel
