#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace riposte::runtime {

// How much a message matters: normal events, ignored misuse, missing references and failures.
enum class LogLevel { Information = 0, Warning = 1, Error = 2 };

// One kept message of a Log.
struct LogEntry {
    LogLevel level;
    std::string message;
};

// Receives each message of a Log as it is written; the text lives for the call only.
using LogSink = std::function<void(LogLevel level, std::string_view message)>;

// A World's log. By default messages are kept in order (tests read them through Entries()) and,
// when echo is on, also written to standard error. A game routes them into its own logging by
// installing a sink: each message then goes to the sink, in order, and is neither kept nor
// echoed. The system's messages are passed verbatim.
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

    // Sends every later message to `sink`; an empty sink restores the default (keep, and echo
    // when on). A message the sink itself writes here is handled as by default, not sent back.
    void SetSink(LogSink sink) { m_Sink = std::move(sink); }

private:
    std::vector<LogEntry> m_Entries;
    LogSink m_Sink;
    bool m_Echo = false;
    bool m_InSink = false;
};

}  // namespace riposte::runtime
