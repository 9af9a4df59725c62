#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace riposte::melee {
class CombatLog;
struct CombatEvent;
}  // namespace riposte::melee

namespace riposte::duel {

// Writes what a duel records, one record per line: as readable text, or as JSON objects
// (`--json`, one per line, each with a "kind"). Combat events come out as the combat log
// formats them; state hashes as "hash" records.
class RecordWriter {
public:
    RecordWriter(std::ostream& out, bool json) : m_Out(out), m_Json(json) {}

    void Event(const melee::CombatLog& log, const melee::CombatEvent& event);
    // The state hash at the end of `frame`.
    void FrameHash(std::int64_t frame, std::uint64_t hash);
    // The state hash once the duel is over.
    void FinalHash(std::uint64_t hash);

private:
    std::ostream& m_Out;
    bool m_Json;
};

// A hash as 16 lower-case hexadecimal digits.
std::string HashText(std::uint64_t hash);

}  // namespace riposte::duel
