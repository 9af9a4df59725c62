/*
 * Plays one hit reaction and returns the machine to idle when its time is up. Entering obtains a
 * result from the combat part or the requested asset, then derives from it the cancel time, the
 * duration and a gravity influence. Leaving removes that influence, frees the character and blends
 * the gestures out.
 */
#include "melee/stance/attacks/states/attack_reaction.h"

#include <algorithm>

#include "melee/combat_log/combat_hub.h"
#include "melee/stance/attacks/attacks.h"
#include "melee/stance/melee_stance.h"
#include "platform/framework/characters/character_host.h"

namespace riposte::melee {

bool AttackReaction::TryToCancel() {
    // With a start at 10 and a cancel time of 0.4, a request at 10.3 is refused and one at 10.4
    // succeeds.
    if (CurrentTime() < m_StartTime + m_CancelTime) return false;
    GetAttacks().ToNone();
    return true;
}

void AttackReaction::ForceCancel() { GetAttacks().ToNone(); }

void AttackReaction::WhenEnter(framework::StateMachine& machine) {
    TAttackState::WhenEnter(machine);
    Attacks& attacks = GetAttacks();
    m_StartTime = CurrentTime();
    // Kept for the whole run, because ToNone re-aims the stance's args before WhenExit, whose
    // closing record should name the same target as the opening one.
    m_Args = attacks.GetMeleeStance().Args();
    m_CurrentReaction = nullptr;
    framework::CharacterHost* character = Character();
    if (character != nullptr) character->SetBusy();
    const std::shared_ptr<framework::ReactionAsset>& requested = attacks.GetReactionAsset();
    const framework::HitInput& input = attacks.ReactionInput();
    framework::ReactionResult result;
    if (character != nullptr && attacks.ReactionFallback()) {
        result = character->GetCombat().RunHitReaction(input, m_Args, requested);
    } else if (character != nullptr && requested != nullptr &&
               requested->CanRun(*character, m_Args, input)) {
        result = requested->Run(*character, m_Args, input);
    }
    // The current reaction is still null here, so WhenExit neither stops gestures nor records an
    // end.
    if (result.Reaction() == nullptr) {
        attacks.ToNone();
        return;
    }
    m_CancelTime = result.CancelTime();
    m_CurrentReaction = result.Reaction();
    // A length of 1.2 at speed 1.5 lasts 0.8 seconds; less a TransitionOut of 0.2, the state holds
    // for 0.6. A speed of 0 or less gives 0, which ends the state on the first update with a later
    // time.
    const float length = result.Speed() > 0.0f ? result.Length() / result.Speed() : 0.0f;
    m_CurrentDuration = std::max(length - m_CurrentReaction->TransitionOut(), 0.0f);
    character->GetMotion().SetGravityInfluence(GRAVITY_INFLUENCE_KEY, result.Gravity());
    if (CombatHub* hub = Recording()) {
        hub->Reaction(*character, m_CurrentReaction.get(), m_Args.Target(), true);
    }
}

void AttackReaction::WhenExit(framework::StateMachine& machine) {
    TAttackState::WhenExit(machine);
    framework::CharacterHost* character = Character();
    if (character == nullptr) return;
    character->SetAvailable();
    character->GetMotion().RemoveGravityInfluence(GRAVITY_INFLUENCE_KEY);
    if (m_CurrentReaction != nullptr) {
        character->GetGestures().StopAll(0.0f, m_CurrentReaction->TransitionOut());
        if (CombatHub* hub = Recording()) {
            hub->Reaction(*character, m_CurrentReaction.get(), m_Args.Target(), false);
        }
    }
}

void AttackReaction::WhenUpdate(framework::StateMachine& machine) {
    TAttackState::WhenUpdate(machine);
    if (CurrentTime() - m_StartTime > m_CurrentDuration) GetAttacks().ToNone();
}

}  // namespace riposte::melee
