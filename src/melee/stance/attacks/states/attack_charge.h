#pragma once

#include "melee/stance/attacks/states/t_attack_state.h"

namespace riposte::melee {

// The charge state: holds the machine's charge item (ChargeId, skill ChargeSkill) until the
// next consumed press releases it into its skill, falls back to a tap after the item that ran
// before the charge (ComboId), starts another charge, or ends it. An item with auto-release
// presses its own key once its timeout has passed. While it holds, the charge skill's pose plays
// on its animation state layer.
class AttackCharge final : public TAttackState {
public:
    // Delay-in of the charge pose, in seconds.
    static constexpr float DELAY = 0.15f;

    explicit AttackCharge(Attacks& attacks) : TAttackState(attacks) {}

    // Charge.
    MeleePhase Phase() const override { return MeleePhase::Charge; }
    // A charge can always be cancelled: idle, true.
    bool TryToCancel() override;
    // Idle.
    void ForceCancel() override;

protected:
    void WhenEnter(framework::StateMachine& machine) override;
    void WhenExit(framework::StateMachine& machine) override;
    void WhenUpdate(framework::StateMachine& machine) override;

private:
    // One read of the buffer; false asks to end the charge.
    bool UpdateChargeInput();

    bool m_HasState = false;
    float m_StartTime = 0.0f;
    bool m_AutoRelease = false;
    float m_Timeout = 0.0f;
};

}  // namespace riposte::melee
