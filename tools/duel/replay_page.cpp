#include "duel/replay_page.h"

#include <ostream>
#include <string>

#include "duel/duel.h"
#include "duel/markup_text.h"
#include "duel/record_writer.h"
#include "duel/replay_files.h"
#include "platform/runtime/serialization/json_text.h"

namespace riposte::duel {
namespace {

// The data as a script element may hold it: "</" would end the element early.
std::string ScriptSafe(std::string text) {
    for (std::size_t at = text.find("</"); at != std::string::npos; at = text.find("</", at + 2))
        text.replace(at, 2, "<\\/");
    return text;
}

runtime::Json Records(const Duel& duel, std::string_view title) {
    runtime::Json records = runtime::Json::array();
    records.push_back(DuelRecord(duel, title));
    for (const melee::CombatEvent& event : duel.Log().Events())
        records.push_back(EventRecord(duel.Log(), event));
    for (const FrameSample& sample : duel.Samples())
        records.push_back(PoseRecord(sample));
    records.push_back(FinalHashRecord(duel.StateHash()));
    return records;
}

}  // namespace

void WriteReplayPage(const Duel& duel, std::string_view title, std::ostream& out) {
    const std::pair<std::string_view, std::string> parts[] = {
        {"@TITLE@", MarkupText(title)},
        {"@STYLE@", std::string(REPLAY_CSS)},
        {"@SCRIPT@", std::string(REPLAY_JS)},
        {"@DATA@", ScriptSafe(Records(duel, title).dump())},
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
