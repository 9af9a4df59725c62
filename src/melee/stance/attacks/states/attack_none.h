#pragma once

#include "melee/stance/attacks/states/t_attack_state.h"

namespace riposte::melee {

// The idle state: no attack runs. It reads the buffer when entered and on every update, so a
// press waiting in the buffer starts an attack on the frame the character becomes idle; only
// root items can match (the machine's ComboId is -1 here).
class AttackNone final : public TAttackState {
public:
    explicit AttackNone(Attacks& attacks) : TAttackState(attacks) {}

    // None.
    MeleePhase Phase() const override { return MeleePhase::None; }
    // Nothing to cancel: true.
    bool TryToCancel() override { return true; }
    // Nothing to cancel.
    void ForceCancel() override {}

protected:
    void WhenEnter(framework::StateMachine& machine) override;
    void WhenUpdate(framework::StateMachine& machine) override;
};

}  // namespace riposte::melee
