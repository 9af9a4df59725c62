#pragma once

#include <string>
#include <string_view>

#include "melee/utilities/melee_vocabulary.h"
#include "melee/visual_scripting/conditions/melee_character_condition.h"

namespace riposte::melee {

// "In Attack Phase": true when the character's current attack phase is one of m_Phases.
class ConditionMeleeInPhase final : public MeleeCharacterCondition {
public:
    static constexpr std::string_view TITLE = "In Attack Phase";
    static constexpr std::string_view CATEGORY = "Melee/In Attack Phase";

    // The player's character; the mask None (true while no attack runs).
    ConditionMeleeInPhase();

    // (the stance's CurrentPhase AND m_Phases) > 0; the stance is created on the first request.
    bool Check(const framework::ScriptArgs& args) const override;
    // "{character} is {mask}", the mask as PhaseMaskText gives it.
    std::string GetSummary() const override;
    // m_Character, m_Phases (its integer value).
    void Fields(runtime::FieldVisitor& visitor) override;

    // The names of the phases in `mask`, in value order, joined by " | " ("Anticipation |
    // Strike"); "Nothing" when it holds no phase. Bits that name no phase are left out: no phase
    // can match them.
    static std::string PhaseMaskText(MeleePhaseMask mask);

    // The phases that pass.
    MeleePhaseMask m_Phases = MeleePhaseMask::None;
};

}  // namespace riposte::melee
