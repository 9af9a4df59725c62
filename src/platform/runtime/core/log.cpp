/*
 * Hands each message to the installed sink or else appends it to the kept entries, with an
 * optional echo. Contains searches the kept entries only.
 */
#include "platform/runtime/core/log.h"

#include <algorithm>
#include <cstdio>

namespace riposte::runtime {

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Information:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // While the sink runs m_InSink is true, so a message it writes here is kept instead of calling
    // the sink again without end.
    if (m_Sink && !m_InSink) {
        m_InSink = true;
        // Clears the flag even if the sink throws; left set, it would make later messages bypass
        // the sink.
        struct Leave {
            bool& inSink;
            ~Leave() { inSink = false; }
        } leave{m_InSink};
        m_Sink(level, message);
        return;
    }
    m_Entries.push_back({level, std::string(message)});
    if (m_Echo) {
        // The explicit length is needed because a string_view may not end in a null character.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

bool Log::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(), [&](const LogEntry& entry) {
        return entry.level == level && entry.message == message;
    });
}

}  // namespace riposte::runtime
