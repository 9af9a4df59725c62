/*
 * Tests a character's current attack phase against a mask of phases and spells that mask out for
 * the summary. Check reads the phase from the stance each time and keeps nothing between calls.
 */
#include "melee/visual_scripting/conditions/condition_melee_in_phase.h"

#include <array>
#include <cstdint>

#include "melee/utilities/melee_phase_name.h"

#include "melee/stance/melee_stance.h"

namespace riposte::melee {
namespace {

// The order here is the order of the names in the summary; a phase left out would vanish from the
// text though Check could still match it.
constexpr std::array<MeleePhase, 6> PHASES{MeleePhase::None,   MeleePhase::Reaction,
                                           MeleePhase::Charge, MeleePhase::Anticipation,
                                           MeleePhase::Strike, MeleePhase::Recovery};

}  // namespace

ConditionMeleeInPhase::ConditionMeleeInPhase()
    : MeleeCharacterCondition(framework::GetGameObjectPlayer::Create()) {}

bool ConditionMeleeInPhase::Check(const framework::ScriptArgs& args) const {
    framework::CharacterHost* character = GetCharacter(args);
    // The null test must come first, as GetStance takes a reference.
    return character != nullptr && IsPhaseInMask(GetStance(*character).CurrentPhase(), m_Phases);
}

std::string ConditionMeleeInPhase::GetSummary() const {
    return CharacterText() + " is " + PhaseMaskText(m_Phases);
}

void ConditionMeleeInPhase::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterCondition::Fields(visitor);
    visitor.Visit("m_Phases", m_Phases);
}

std::string ConditionMeleeInPhase::PhaseMaskText(MeleePhaseMask mask) {
    const auto bits = static_cast<std::int32_t>(mask);
    std::string text;
    for (const MeleePhase phase : PHASES) {
        if ((bits & static_cast<std::int32_t>(phase)) == 0) continue;
        // Text is empty until the first match, so one phase gets no separator and two get one.
        if (!text.empty()) text += " | ";
        text += MeleePhaseName(phase);
    }
    return text.empty() ? std::string("Nothing") : text;
}

}  // namespace riposte::melee
