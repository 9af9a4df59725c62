#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <optional>

#include "melee/combat_log/combat_hub.h"
#include "melee/fwd.h"
#include "melee/stance/input/input.h"
#include "melee/utilities/melee_vocabulary.h"
#include "platform/framework/characters/character_stance.h"
#include "platform/framework/reactions/hit_input.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/events/subscription.h"
#include "platform/runtime/math/string_hash.h"
#include "platform/runtime/scene/scene_object.h"

namespace riposte::melee {

// The melee module of one character: everything melee that happens to it goes through here —
// presses into its input buffer, scripted skills and reactions, cancels and incoming hits — and
// its attack state machine turns them into attacks. The character's combat part creates it on
// the first request, enables it on the character and runs OnUpdate once per frame in the
// character's late update. The buffer and the machine live as long as the stance. Before the
// first enable there is no current attack state: Phase reads None, TryToCancel returns true
// and the other operations do nothing. Pinned.
class MeleeStance : public framework::CharacterStance {
public:
    // The stance type's identifier: the runtime's string hash of "Melee".
    static constexpr int ID = std::bit_cast<std::int32_t>(runtime::StringHash("Melee"));

    // A disabled stance with an empty buffer, no character and no current attack state.
    MeleeStance();
    // Stops following the target changes of its character, if that still exists.
    ~MeleeStance() override;

    // ID: the character keeps its stances by it.
    int Id() const override { return ID; }

    // Enables the stance on `character`; nothing when it is already enabled. Else the character
    // becomes the stance's character, the args are made on the first enable (self = the
    // character's object, target = its primary target), the running attack is cancelled, the
    // machine goes idle, the buffer is emptied, and the stance follows the character's target
    // changes and re-raises the buffer's use events.
    void OnEnable(framework::CharacterHost& character) override;
    // Disables the stance and stops following the target and re-raising the use events.
    void OnDisable(framework::CharacterHost& character) override;
    // The machine's per-frame update: the current attack state's update (first, while a combat
    // log records, the presses whose buffer window closed are reported).
    void OnUpdate() override;

    // A charge or execute press of `key`, into the buffer.
    void InputCharge(MeleeKey key) { m_Input.InputCharge(key); }
    void InputExecute(MeleeKey key) { m_Input.InputExecute(key); }

    // Plays `skill` of `weapon` (either may be none) outside any combo, aimed at `target` (the
    // primary target when none), then empties the buffer.
    void PlaySkill(std::shared_ptr<MeleeWeapon> weapon, std::shared_ptr<Skill> skill,
                   runtime::SceneObject* target);
    // Makes the character react to a hit from `from` (may be none) with `withReaction` (may be
    // none); `canFallback` lets the reaction state choose another reaction.
    void PlayReaction(runtime::SceneObject* from, const framework::HitInput& input,
                      std::shared_ptr<framework::ReactionAsset> withReaction, bool canFallback);
    // Ends the running attack, then empties the buffer.
    void ForceCancel();
    // Ends the running attack if it may be cancelled now; the result is kept in
    // LastCancelSuccessful, and the buffer is emptied on success.
    void TryToCancel();
    // Lets the running skill strike again what it already struck.
    void ResetHitsBuffer();
    // A strike of `skill` by `attacker` that was not blocked: nothing for a synced skill (its
    // target already reacts); mid-skill the strike damages the poise and interrupts only when
    // it breaks it; otherwise the character reacts (fallback allowed).
    void Hit(framework::CharacterHost& attacker, const framework::HitInput& input,
             const Skill& skill);
    // Points the args at `newTarget` (none allowed); nothing before the first enable.
    void OnChangeTarget(runtime::SceneObject* newTarget);

    // The result of the last TryToCancel; false before any.
    bool LastCancelSuccessful() const { return m_LastCancelSuccessful; }
    // Self = the character's object, target = its current combat target; empty before the
    // first enable.
    const framework::ScriptArgs& Args() const { return m_Args; }
    // The running attack's phase.
    MeleePhase CurrentPhase() const;

    // The buffer's window, in seconds (set by scripting).
    float BufferWindow() const { return m_Input.BufferWindow(); }
    void SetBufferWindow(float seconds) { m_Input.SetBufferWindow(seconds); }

    // The stance's input buffer and attack state machine.
    Input& GetInput() { return m_Input; }
    const Input& GetInput() const { return m_Input; }
    Attacks& GetAttacks() { return *m_Attacks; }
    const Attacks& GetAttacks() const { return *m_Attacks; }

    // The World's combat hub while a combat log records and the stance has a character; else
    // nullptr. The one check melee code makes before reporting a moment.
    CombatHub* Recording() const {
        return m_Hub != nullptr && m_Hub->IsRecording() && Character() != nullptr ? m_Hub : nullptr;
    }
    // Recording() of `character`'s melee stance; nullptr when it has none.
    static CombatHub* RecordingOf(const framework::CharacterHost& character);

    // Raised, while enabled, when the buffer consumes a charge (execute) press, with its key.
    runtime::Event<MeleeKey>& EventInputCharge() { return m_EventInputCharge; }
    runtime::Event<MeleeKey>& EventInputExecute() { return m_EventInputExecute; }

private:
    void OnInputCharge(MeleeKey key) { m_EventInputCharge.Invoke(key); }
    void OnInputExecute(MeleeKey key) { m_EventInputExecute.Invoke(key); }

    Input m_Input;
    // Held by pointer so that users of the stance need not see every attack state.
    std::unique_ptr<Attacks> m_Attacks;
    bool m_LastCancelSuccessful = false;
    bool m_HasArgs = false;
    // The World's combat hub, found on the first enable; it outlives every scene object.
    CombatHub* m_Hub = nullptr;
    framework::ScriptArgs m_Args;
    runtime::Event<MeleeKey> m_EventInputCharge;
    runtime::Event<MeleeKey> m_EventInputExecute;
    // The character's target changes and the buffer's use events, followed while enabled.
    runtime::Subscription m_TargetChanges;
    runtime::Subscription m_UseCharge;
    runtime::Subscription m_UseExecute;
};

}  // namespace riposte::melee
