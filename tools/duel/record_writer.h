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

// What WriteRecords writes beyond a duel's combat events.
struct RecordOptions {
    bool json = false;    // JSON objects, one per line, each with a "kind"; else readable text
    bool hashes = false;  // the state hash at the end of every frame, and once the duel is over
    bool poses = false;   // a "pose" record per frame (JSON only)
};

// Writes the records of a played duel, one per line, in the order they happened: first (JSON
// only) the "duel" header, then per frame the events the frame logged, its state hash and its
// pose, and the final hash last. Combat events come out as the combat log formats them.
// `riposte duel` prints these records and the replay page holds them with the poses, so the
// page's data is what the command prints.
void WriteRecords(const Duel& duel, std::string_view title, const RecordOptions& options,
                  std::ostream& out);

// A hash as 16 lower-case hexadecimal digits.
std::string HashText(std::uint64_t hash);

}  // namespace riposte::duel
