#include "melee/visual_scripting/conditions/condition_melee_in_phase.h"

#include <array>
#include <cstdint>
#include <utility>

#include "melee/stance/melee_stance.h"

namespace riposte::melee {
namespace {

constexpr std::array<std::pair<MeleePhaseMask, std::string_view>, 6> PHASE_NAMES{{
    {MeleePhaseMask::None, "None"},
    {MeleePhaseMask::Reaction, "Reaction"},
    {MeleePhaseMask::Charge, "Charge"},
    {MeleePhaseMask::Anticipation, "Anticipation"},
    {MeleePhaseMask::Strike, "Strike"},
    {MeleePhaseMask::Recovery, "Recovery"},
}};

}  // namespace

ConditionMeleeInPhase::ConditionMeleeInPhase()
    : MeleeCharacterCondition(framework::GetGameObjectPlayer::Create()) {}

bool ConditionMeleeInPhase::Check(const framework::ScriptArgs& args) const {
    framework::CharacterHost* character = GetCharacter(args);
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
    for (const auto& [phase, name] : PHASE_NAMES) {
        if ((bits & static_cast<std::int32_t>(phase)) == 0) continue;
        if (!text.empty()) text += " | ";
        text += name;
    }
    return text.empty() ? std::string("Nothing") : text;
}

}  // namespace riposte::melee
