#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/runtime/serialization/json_text.h"

namespace riposte::melee {
class CombatLog;
struct CombatEvent;
}  // namespace riposte::melee

namespace riposte::duel {

class Duel;
struct FrameSample;

// The records of a duel as JSON objects, each with its "kind". `--json` prints them one per line
// and the replay page holds them, so both read the same data.
// "duel": the scenario's title, rate, frame count and fighter names (in sample order).
runtime::Json DuelRecord(const Duel& duel, std::string_view title);
// A combat event as the log formats it, with its readable "line".
runtime::Json EventRecord(const melee::CombatLog& log, const melee::CombatEvent& event);
// "pose": every fighter (x, z, yaw in degrees, phase, skill, canCancel, poise, defence, guard),
// the strikers' shape centres and the trails' segments (x and z of each edge's two points).
runtime::Json PoseRecord(const FrameSample& sample);
// "hash" of one frame and "final-hash" of the end.
runtime::Json FrameHashRecord(std::int64_t frame, std::uint64_t hash);
runtime::Json FinalHashRecord(std::uint64_t hash);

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
