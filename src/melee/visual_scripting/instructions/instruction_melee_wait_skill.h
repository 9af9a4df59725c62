#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "melee/utilities/melee_vocabulary.h"
#include "melee/visual_scripting/instructions/melee_character_instruction.h"
#include "platform/runtime/serialization/enum_name.h"

namespace riposte::melee {

// "Wait until Phase": waits, checking once per frame, until the running skill of the character
// m_Character picks has passed the chosen phase. Without a character it ends at once.
class InstructionMeleeWaitSkill final : public MeleeCharacterInstruction {
public:
    static constexpr std::string_view TITLE = "Wait until Phase";
    static constexpr std::string_view CATEGORY = "Melee/Skills/Wait until Phase";
    static constexpr std::string_view DESCRIPTION =
        "Waits until the current Skill's phase reaches the chosen one";

    // What the wait waits for.
    enum class UntilPhase : std::int32_t {
        FinishStrike = 0,    // the skill reaches recovery or is no longer playing
        FinishRecovery = 1,  // the skill is no longer playing
    };
    // The members by name, so authored data may name them.
    friend std::span<const runtime::EnumName> EnumNamesOf(UntilPhase);

    // True when the wait for `until` is over while the stance reads `phase`: no skill phase
    // (None, Reaction, Charge) ends both waits, Recovery ends FinishStrike only, Anticipation and
    // Strike end neither. A phase or an `until` outside the members is an
    // ArgumentOutOfRangeError.
    static bool HasFinished(UntilPhase until, MeleePhase phase);
    // The member name of `until` ("FinishStrike"); ArgumentOutOfRangeError outside the members.
    static std::string_view UntilPhaseName(UntilPhase until);

    // Watches the character's stance from the first check, made at once (so a character that is
    // not attacking passes at once), then once per frame in the scheduler's pass; a character
    // destroyed meanwhile ends the wait. An m_Until outside the members ends the task with an
    // ArgumentOutOfRangeError.
    runtime::Task<> Run(framework::ScriptArgs args) const override;
    // "Wait {character} until {until}", the phase name split into words ("Finish Strike").
    std::string GetTitle() const override;
    // m_Character, m_Until.
    void Fields(runtime::FieldVisitor& visitor) override;

    // FinishStrike by default.
    UntilPhase m_Until = UntilPhase::FinishStrike;
};

}  // namespace riposte::melee
