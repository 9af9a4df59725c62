#pragma once

#include <memory>

#include "melee/stance/attacks/states/t_attack_state.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/scripting/script_args.h"

namespace riposte::melee {

// The reaction state: plays a hit reaction and holds the character until the reaction's
// blend-out begins. With ReactionFallback the character's combat part chooses it (the requested
// ReactionAsset when it can run, else a hit reaction of the equipped weapons, else the
// character's default); without, only the requested reaction plays, when it can run. When there
// is nothing to play the state ends at once (idle). Reads no input.
class AttackReaction final : public TAttackState {
public:
    explicit AttackReaction(Attacks& attacks) : TAttackState(attacks) {}

    // Reaction.
    MeleePhase Phase() const override { return MeleePhase::Reaction; }
    // From the reaction's cancel time on: idle, true; before it false.
    bool TryToCancel() override;
    // Idle.
    void ForceCancel() override;

    // The reaction playing in this run; none when nothing plays.
    const std::shared_ptr<const framework::ReactionAsset>& CurrentReaction() const {
        return m_CurrentReaction;
    }

protected:
    void WhenEnter(framework::StateMachine& machine) override;
    void WhenExit(framework::StateMachine& machine) override;
    void WhenUpdate(framework::StateMachine& machine) override;

private:
    float m_StartTime = 0.0f;
    framework::ScriptArgs m_Args;
    std::shared_ptr<const framework::ReactionAsset> m_CurrentReaction;
    float m_CurrentDuration = 0.0f;
    float m_CancelTime = 0.0f;
};

}  // namespace riposte::melee
