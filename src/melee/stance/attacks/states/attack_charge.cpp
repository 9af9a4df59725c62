#include "melee/stance/attacks/states/attack_charge.h"

#include "melee/combos/combo_tree.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/input/input.h"
#include "melee/stance/melee_stance.h"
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
    if (framework::CharacterHost* character = Character()) character->SetBusy();
    UpdateChargeInput();
}

void AttackCharge::WhenExit(framework::StateMachine& machine) {
    TAttackState::WhenExit(machine);
    if (framework::CharacterHost* character = Character()) character->SetAvailable();
}

void AttackCharge::WhenUpdate(framework::StateMachine& machine) {
    TAttackState::WhenUpdate(machine);
    if (!UpdateChargeInput()) GetAttacks().ToNone();
}

bool AttackCharge::UpdateChargeInput() {
    Attacks& attacks = GetAttacks();
    Input& input = attacks.GetInput();
    if (m_AutoRelease && CurrentTime() - m_StartTime >= m_Timeout) {
        input.InputExecute(input.ChargeKey());
    }
    if (input.HasChargeInQueue()) return UpdateCharge(attacks.ChargeId());
    if (input.HasExecuteInQueue()) return UpdateExecute(attacks.ChargeId(), attacks.ComboId());
    return true;
}

}  // namespace riposte::melee
