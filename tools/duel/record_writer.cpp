/*
 * Turns a played duel into records, as JSON objects or readable text. The small builders each make
 * one kind of record, and WriteRecords walks the duel's frame samples in order, merging in the
 * combat log's events, which are stored apart from the samples. It only reads the duel, which must
 * have run first for there to be any samples to write.
 */
#include "duel/record_writer.h"

#include <cmath>
#include <cstdio>
#include <ostream>
#include <span>

#include <glm/gtc/quaternion.hpp>

#include "duel/duel.h"
#include "melee/combat_log/combat_log.h"
#include "melee/utilities/melee_phase_name.h"

namespace riposte::duel {

std::string HashText(std::uint64_t hash) {
    // Sixteen digits and the terminating null. Zero padding keeps the width fixed, so 255 becomes
    // 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

runtime::Json DuelRecord(const Duel& duel, std::string_view title) {
    return {{"kind", "duel"},
            {"scenario", title},
            {"rate", duel.Rate()},
            {"frames", duel.FrameCount()},
            {"fighters", duel.FighterNames()}};
}

runtime::Json EventRecord(const melee::CombatLog& log, const melee::CombatEvent& event) {
    // Parses the log's own JSON text back into an object, so the log alone decides an event's
    // fields and only the readable line is added here.
    runtime::Json record = runtime::Json::parse(log.FormatJson(event));
    record["line"] = log.FormatLine(event);
    return record;
}

namespace {

// The heading of a rotation in degrees: 0 faces +Z, 90 faces +X.
float Yaw(const glm::quat& rotation) {
    // Turns the +Z axis by the rotation and drops its height. With x as the first argument of
    // atan2, a forward of (1, 0, 0) gives 90 degrees and (-1, 0, 0) gives -90, so headings run
    // from -180 to 180.
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

runtime::Json PoseRecord(const FrameSample& sample) {
    runtime::Json fighters = runtime::Json::array();
    for (const FighterSample& f : sample.fighters) {
        fighters.push_back({{"x", f.position.x},
                            {"z", f.position.z},
                            {"yaw", Yaw(f.rotation)},
                            {"phase", melee::MeleePhaseName(f.phase)},
                            {"skill", f.skill},
                            {"canCancel", f.canCancel},
                            {"poise", f.poise},
                            {"defence", f.defence},
                            {"guard", f.guardRaised}});
    }
    // Made an array up front so that a frame in which nothing swept still writes an empty array
    // and not null.
    runtime::Json strikers = runtime::Json::array();
    for (const StrikerSample& s : sample.strikers) {
        strikers.push_back({{"fighter", s.fighter},
                            {"id", s.id},
                            {"x", s.position.x},
                            {"z", s.position.z},
                            {"radius", s.radius}});
    }
    runtime::Json trails = runtime::Json::array();
    for (const TrailSample& t : sample.trails) {
        // Each segment becomes a flat array of four numbers, in the order A.x, A.z, B.x, B.z; a
        // reader of the records relies on these positions, as they carry no names.
        runtime::Json segments = runtime::Json::array();
        for (const melee::EdgeSegment& segment : t.segments)
            segments.push_back({segment.A.x, segment.A.z, segment.B.x, segment.B.z});
        trails.push_back({{"fighter", t.fighter}, {"id", t.id}, {"segments", std::move(segments)}});
    }
    return {{"kind", "pose"},
            {"frame", sample.frame},
            {"time", sample.time},
            {"fighters", std::move(fighters)},
            {"strikers", std::move(strikers)},
            {"trails", std::move(trails)}};
}

runtime::Json FrameHashRecord(std::int64_t frame, std::uint64_t hash) {
    return {{"kind", "hash"}, {"frame", frame}, {"hash", HashText(hash)}};
}

runtime::Json FinalHashRecord(std::uint64_t hash) {
    return {{"kind", "final-hash"}, {"hash", HashText(hash)}};
}

void WriteRecords(const Duel& duel, std::string_view title, const RecordOptions& options,
                  std::ostream& out) {
    const melee::CombatLog& log = duel.Log();
    const std::span<const melee::CombatEvent> events = log.Events();
    if (options.json) out << DuelRecord(duel, title).dump() << '\n';
    // Carries on across frames, because a sample's event count is a running total: totals of 2, 2
    // and 5 write events 0 and 1 with the first frame, none with the second and 2 to 4 with the
    // third. The totals index the log's list directly, so the log must still hold its events from
    // the first one on.
    std::size_t written = 0;
    for (const FrameSample& sample : duel.Samples()) {
        for (; written < sample.events; ++written) {
            if (options.json)
                out << EventRecord(log, events[written]).dump() << '\n';
            else
                out << log.FormatLine(events[written]) << '\n';
        }
        if (options.hashes) {
            if (options.json)
                out << FrameHashRecord(sample.frame, sample.hash).dump() << '\n';
            else
                out << 'f' << sample.frame << " hash " << HashText(sample.hash) << '\n';
        }
        if (options.poses && options.json) out << PoseRecord(sample).dump() << '\n';
    }
    // The final hash is asked of the duel and not taken from the last sample, so it is written
    // even when there are no samples.
    if (!options.hashes) return;
    if (options.json)
        out << FinalHashRecord(duel.StateHash()).dump() << '\n';
    else
        out << "final hash " << HashText(duel.StateHash()) << '\n';
}

}  // namespace riposte::duel
