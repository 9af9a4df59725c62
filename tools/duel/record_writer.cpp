#include "duel/record_writer.h"

#include <cstdio>
#include <ostream>

#include "melee/combat_log/combat_log.h"

namespace riposte::duel {

std::string HashText(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void RecordWriter::Event(const melee::CombatLog& log, const melee::CombatEvent& event) {
    m_Out << (m_Json ? log.FormatJson(event) : log.FormatLine(event)) << '\n';
}

void RecordWriter::FrameHash(std::int64_t frame, std::uint64_t hash) {
    if (m_Json) {
        m_Out << R"({"kind":"hash","frame":)" << frame << R"(,"hash":")" << HashText(hash)
              << "\"}\n";
    } else {
        m_Out << 'f' << frame << " hash " << HashText(hash) << '\n';
    }
}

void RecordWriter::FinalHash(std::uint64_t hash) {
    if (m_Json) {
        m_Out << R"({"kind":"final-hash","hash":")" << HashText(hash) << "\"}\n";
    } else {
        m_Out << "final hash " << HashText(hash) << '\n';
    }
}

}  // namespace riposte::duel
