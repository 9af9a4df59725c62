#include "melee/visual_scripting/instructions/instruction_melee_wait_skill.h"

#include "melee/stance/melee_stance.h"
#include "platform/framework/scripting/readable_name.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {

namespace {

// True when a skill in `phase` no longer holds the character (for FinishRecovery), and with
// `recoveryCounts`, also when it has reached its recovery (for FinishStrike).
bool IsPastSkill(MeleePhase phase, bool recoveryCounts) {
    switch (phase) {
        case MeleePhase::None:
        case MeleePhase::Reaction:
        case MeleePhase::Charge:
            return true;
        case MeleePhase::Anticipation:
        case MeleePhase::Strike:
            return false;
        case MeleePhase::Recovery:
            return recoveryCounts;
    }
    runtime::ThrowOutOfRange("MeleePhase", static_cast<long long>(phase));
}

}  // namespace

bool InstructionMeleeWaitSkill::HasFinished(UntilPhase until, MeleePhase phase) {
    switch (until) {
        case UntilPhase::FinishStrike:
            return IsPastSkill(phase, true);
        case UntilPhase::FinishRecovery:
            return IsPastSkill(phase, false);
    }
    runtime::ThrowOutOfRange("UntilPhase", static_cast<long long>(until));
}

std::string_view InstructionMeleeWaitSkill::UntilPhaseName(UntilPhase until) {
    switch (until) {
        case UntilPhase::FinishStrike:
            return "FinishStrike";
        case UntilPhase::FinishRecovery:
            return "FinishRecovery";
    }
    runtime::ThrowOutOfRange("UntilPhase", static_cast<long long>(until));
}

// The run keeps the watched character as a handle rather than a stance reference in the
// instruction: overlapping runs of one instruction each watch their own character, and a
// character destroyed mid-wait reads as "no stance", which ends the wait.
runtime::Task<> InstructionMeleeWaitSkill::Run(framework::ScriptArgs args) const {
    framework::CharacterHost* found = GetCharacter(args);
    if (found == nullptr) co_return;
    const UntilPhase until = m_Until;
    const runtime::Ref<framework::CharacterHost> character(found);
    runtime::World& world = found->GetWorld();
    co_await runtime::WaitUntil(world.GetTasks(), [&character, until] {
        framework::CharacterHost* watched = character.Get();
        return watched == nullptr || HasFinished(until, GetStance(*watched).CurrentPhase());
    });
}

std::string InstructionMeleeWaitSkill::GetTitle() const {
    return "Wait " + CharacterText() + " until " + framework::ReadableName(UntilPhaseName(m_Until));
}

void InstructionMeleeWaitSkill::Fields(runtime::FieldVisitor& visitor) {
    MeleeCharacterInstruction::Fields(visitor);
    visitor.Visit("m_Until", m_Until);
}

std::span<const runtime::EnumName> EnumNamesOf(InstructionMeleeWaitSkill::UntilPhase) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(InstructionMeleeWaitSkill::UntilPhase::FinishStrike, "FinishStrike"),
        runtime::Named(InstructionMeleeWaitSkill::UntilPhase::FinishRecovery, "FinishRecovery"),
    };
    return NAMES;
}

}  // namespace riposte::melee
