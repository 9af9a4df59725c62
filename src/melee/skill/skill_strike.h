#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <string>

#include "melee/utilities/melee_vocabulary.h"
#include "platform/runtime/math/string_hash.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::melee {

// How a skill strikes: its direction in the attacker's frame, how many sub-samples per update
// the strikers sweep, and which strikers take part. Authored data, part of its skill.
class SkillStrike {
public:
    MeleeDirection Direction() const { return m_Direction; }
    // Sub-samples per update; values below 1 read as 1.
    int Predictions() const { return m_Predictions < 1 ? 1 : m_Predictions; }

    // Whether a striker whose identifier hashes to `strikerId` takes part: all of them, none, or
    // those whose hash equals the hash of this skill's identifier. A MeleeStrikers outside its
    // members is an ArgumentOutOfRangeError.
    bool UseStriker(int strikerId) const;

    // The identifier hash strikers are compared with (ById): the runtime's string hash as int.
    static int IdHash(const std::string& id) {
        return std::bit_cast<std::int32_t>(runtime::StringHash(id));
    }

    // Authoring.
    void SetDirection(MeleeDirection direction) { m_Direction = direction; }
    void SetPredictions(int predictions) { m_Predictions = predictions; }
    void SetUseStrikers(MeleeStrikers strikers) { m_UseStrikers = strikers; }
    void SetId(std::string id) { m_Id = std::move(id); }

    // "m_Direction", "m_Predictions", "m_UseStrikers", "m_Id".
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Direction", m_Direction);
        visitor.Visit("m_Predictions", m_Predictions,
                      runtime::FieldRange{1.0, std::numeric_limits<int>::max()});
        visitor.Visit("m_UseStrikers", m_UseStrikers);
        visitor.Visit("m_Id", m_Id);
    }

private:
    MeleeDirection m_Direction = MeleeDirection::Forward;
    int m_Predictions = 1;
    MeleeStrikers m_UseStrikers = MeleeStrikers::All;
    std::string m_Id = "striker-id";
};

}  // namespace riposte::melee
