#pragma once

#include <string>
#include <string_view>

#include "melee/visual_scripting/conditions/melee_character_condition.h"
#include "platform/framework/combat/guard.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::melee {

// Base of the "time since the last block, break or parry" conditions: true when less than
// m_Time seconds of the character's clock have passed since the guard recorded that outcome.
// The guard records the times when a strike on it ends that way and sets them far in the past
// at start and on a reset, so a reset reads false for any sensible limit.
class TConditionMeleeCompareTime : public MeleeCharacterCondition {
public:
    // m_Time (read against args) > now − the outcome's last time.
    bool Check(const framework::ScriptArgs& args) const final;
    // "<outcome> Time of {character} < {time}".
    std::string GetSummary() const final;
    // m_Character, m_Time.
    void Fields(runtime::FieldVisitor& visitor) final;

    // The limit in seconds; the constant 1 by default.
    framework::ValueGetter<double> m_Time;

protected:
    // Self's character, a limit of one second.
    TConditionMeleeCompareTime();

    // The outcome's word in the summary ("Block").
    virtual std::string_view Outcome() const = 0;
    // The guard's clock time of the outcome's last occurrence.
    virtual double LastTime(const framework::Guard& guard) const = 0;
};

}  // namespace riposte::melee
