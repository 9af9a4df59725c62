/*
 * Holds a charge from entry until input or a cancel moves the machine on. Entering notes the start
 * time, reads the item's release settings once, marks the character busy and starts the pose;
 * entry and every update then go through the same buffer read, which may switch state. Leaving
 * frees the character and stops a pose that is still playing, with timing that depends on what
 * comes next.
 */
#include "melee/stance/attacks/states/attack_charge.h"

#include "melee/combat_log/combat_hub.h"
#include "melee/combos/combo_tree.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/input/input.h"
#include "melee/stance/melee_stance.h"
#include "melee/weapon/melee_weapon.h"
#include "platform/framework/animation/animation_configs.h"
#include "platform/framework/animation/state_data.h"
#include "platform/framework/characters/character_host.h"

namespace riposte::melee {

bool AttackCharge::TryToCancel() {
    GetAttacks().ToNone();
    return true;
}

void AttackCharge::ForceCancel() { GetAttacks().ToNone(); }

void AttackCharge::WhenEnter(framework::StateMachine& machine) {
    TAttackState::WhenEnter(machine);
    m_StartTime = CurrentTime();
    const Attacks& attacks = GetAttacks();
    const ComboItem* item =
        attacks.Combos() != nullptr ? attacks.Combos()->Get(attacks.ChargeId()) : nullptr;
    m_AutoRelease = item != nullptr && item->AutoRelease();
    m_Timeout = item != nullptr ? item->GetTimeout(attacks.GetMeleeStance().Args()) : 0.0f;
    framework::CharacterHost* character = Character();
    const std::shared_ptr<Skill>& skill = ChargeSkill();
    if (CombatHub* hub = Recording()) {
        hub->ChargeHold(*character, attacks.Weapon().get(), skill.get(), attacks.ChargeId());
    }
    // This object serves every charge of its machine, so the flag of the previous one must be
    // cleared first.
    m_HasState = false;
    if (character != nullptr) {
        character->GetCombat().GetGuard().Lower();
        character->SetBusy();
    }
    if (character != nullptr && skill != nullptr) {
        const framework::StateData state = skill->ChargeState();
        m_HasState = state.IsValid();
        if (m_HasState) {
            const framework::StateConfig config(DELAY, 1.0f, 1.0f, skill->TransitionIn(),
                                                skill->TransitionOut());
            character->GetStateLayers().SetState(state, skill->ChargeLayer(),
                                                 framework::BlendMode::Blend, config);
        }
    }
    // Runs last because a press already waiting may leave this state at once, and WhenExit relies
    // on the start time and pose flag set above.
    UpdateChargeInput();
}

// The machine already points at what follows: a skill after the charge blends in over the pose,
// which is then cut; else the pose blends out after the shortest charge.
void AttackCharge::WhenExit(framework::StateMachine& machine) {
    TAttackState::WhenExit(machine);
    framework::CharacterHost* character = Character();
    if (character == nullptr) return;
    // Undoes the SetBusy of WhenEnter, ahead of the returns below, so a charge without a pose
    // frees the character too.
    character->SetAvailable();
    const std::shared_ptr<Skill>& skill = ChargeSkill();
    if (CombatHub* hub = Recording()) {
        hub->ChargeRelease(*character, skill.get(), CurrentTime() - m_StartTime);
    }
    if (!m_HasState || skill == nullptr) return;
    if (!character->GetStateLayers().IsPlaying(skill->ChargeLayer())) return;
    const Attacks& attacks = GetAttacks();
    const ComboItem* item =
        attacks.Combos() != nullptr ? attacks.Combos()->Get(attacks.ComboId()) : nullptr;
    const Skill* next = item != nullptr ? item->Skill().get() : nullptr;
    // If the next skill has a TransitionIn of 0.3, the pose stops after 0.3 seconds with no
    // blend-out; with no next skill it stops after 0.2 seconds and uses its own TransitionOut.
    const float delay = next != nullptr ? next->TransitionIn() : Attacks::MIN_CHARGE_DURATION;
    const float blendOut = next != nullptr ? 0.0f : skill->TransitionOut();
    character->GetStateLayers().Stop(skill->ChargeLayer(), delay, blendOut);
}

void AttackCharge::WhenUpdate(framework::StateMachine& machine) {
    TAttackState::WhenUpdate(machine);
    if (!UpdateChargeInput()) GetAttacks().ToNone();
}

bool AttackCharge::UpdateChargeInput() {
    Attacks& attacks = GetAttacks();
    Input& input = attacks.GetInput();
    // Comes before the queue checks so that the press made here can be consumed in this same read.
    // With a start at 10 and a timeout of 1.5 it fires from 11.5 on; a timeout of 0 fires on
    // entry.
    if (m_AutoRelease && CurrentTime() - m_StartTime >= m_Timeout) {
        input.InputExecute(input.ChargeKey());
    }
    if (input.HasChargeInQueue()) return UpdateCharge(attacks.ChargeId());
    if (input.HasExecuteInQueue()) return UpdateExecute(attacks.ChargeId(), attacks.ComboId());
    return true;
}

}  // namespace riposte::melee
