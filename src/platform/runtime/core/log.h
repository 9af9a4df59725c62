#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace riposte::runtime {

enum class LogLevel { Information = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// A World's log. Messages are kept in order (tests read them through Entries()) and, when
// echo is on, also written to standard error. The system's messages are passed verbatim.
class Log {
public:
    void Information(std::string_view message) { Write(LogLevel::Information, message); }
    void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    void Error(std::string_view message) { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message);
    // Error(message), unless an error of exactly this message is logged already: for a problem
    // (a missing asset) met again on every refresh.
    void ErrorOnce(std::string_view message) {
        if (!Contains(LogLevel::Error, message)) Error(message);
    }

    const std::vector<LogEntry>& Entries() const { return m_Entries; }
    // True when some entry of `level` has exactly this message.
    bool Contains(LogLevel level, std::string_view message) const;
    void Clear() { m_Entries.clear(); }

    // Off by default so that tests stay quiet; tools turn it on.
    void SetEcho(bool echo) { m_Echo = echo; }

private:
    std::vector<LogEntry> m_Entries;
    bool m_Echo = false;
};

}  // namespace riposte::runtime
