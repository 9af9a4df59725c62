#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "melee/sequence/cancel_melee_sequence.h"
#include "melee/stance/attacks/states/t_attack_state.h"
#include "melee/stance/attacks/strike_resolution.h"
#include "melee/striker/striker.h"
#include "melee/utilities/attack_records.h"
#include "platform/framework/easing/easing.h"
#include "platform/framework/locations/location_ref.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/events/event.h"
#include "platform/runtime/memory/block_pool.h"
#include "platform/runtime/scene/ref.h"

namespace riposte::melee {

// The skill state: plays the machine's ComboSkill on the character. Every entry starts a fresh
// run (a new cancel token, an empty hit list, fresh durations): the animation and the pooled
// melee sequence start, the phase is read from the time elapsed on the character's clock, root
// motion is switched at the sequence's marks or the character (and its target) is warped
// through the warping window, and in a cancellable recovery buffered presses chain the next
// combo item. Any exit stops the skill: finish instructions, animation blended out, sequence
// cancelled. The strike phase begins the run's strikers (those of the weapon's prop, or of the
// attacker without one, that the skill's strike settings use); recovery and exit stop them.
// Every strike update, the one that enters the strike included, hands the strikers to the run's
// StrikeResolution, which resolves each object they newly touched exactly once per run.
class AttackSkill final : public TAttackState {
public:
    // The trigger command every struck object's triggers receive, before its outcome is
    // decided, with the attacker's object as the command's target.
    static constexpr int COMMAND_HIT = StrikeResolution::COMMAND_HIT;

    explicit AttackSkill(Attacks& attacks) : TAttackState(attacks) {}

    // The run's phase on the character's clock; None without a skill.
    MeleePhase Phase() const override;
    // Whether the skill may be cancelled at the run's elapsed ratio (1 once it takes no time).
    bool CanCancel() const;
    // When CanCancel: idle, true; else false and the skill keeps playing.
    bool TryToCancel() override;
    // Idle.
    void ForceCancel() override;
    // Forgets the objects this run already struck, so they can be struck again.
    void ClearHits() { m_Strike.ClearHits(); }

    // This run's cancel token (none before the first entry), and the instance ids of the
    // objects it resolved, in the order resolved.
    const std::shared_ptr<CancelMeleeSequence>& Cancel() const { return m_Cancel; }
    const std::vector<std::int64_t>& HitsBuffer() const { return m_Strike.HitsBuffer(); }
    // The strikers taking part in this run's strike, chosen when the strike phase begins.
    const std::vector<runtime::Ref<Striker>>& Strikers() const { return m_Strikers; }

    // Raised when the anticipation, strike and recovery phases of a run begin.
    runtime::Event<>& EventAnticipation() { return m_EventAnticipation; }
    runtime::Event<>& EventStrike() { return m_EventStrike; }
    runtime::Event<>& EventRecovery() { return m_EventRecovery; }

protected:
    void WhenEnter(framework::StateMachine& machine) override;
    void WhenExit(framework::StateMachine& machine) override;
    void WhenUpdate(framework::StateMachine& machine) override;

private:
    // Seconds since the run began, and that over the run's total duration (1 when it is 0).
    float Elapsed() const { return CurrentTime() - m_StartTime; }
    float ElapsedRatio() const;
    // True for a motion-warp skill with a sync reaction: its target reacts from the start and
    // the two do not collide while it runs.
    bool IsSynced() const;
    // Sets whether the attacker's collider and its target's ignore each other (when both exist).
    void IgnoreTargetCollision(bool ignore) const;

    void OnEnterPhaseStrike();
    void OnEnterPhaseRecovery();
    // Chooses the run's strikers and begins them; nothing without a weapon.
    void BeginStrikers(framework::CharacterHost& character, const Skill& skill);
    // Stops every striker of the run that still exists.
    void StopStrikers();
    // One strike update: the run's strike resolution resolves what the strikers newly touched.
    void OnUpdatePhaseStrike();
    void UpdateRootMotion(float x);
    void UpdateMotionWarp(float x);
    // Moves `character` from `start` towards `location` by `t`; nothing for none.
    static void UpdateWarpLocation(framework::CharacterHost* character,
                                   const framework::LocationRef& start,
                                   const framework::LocationRef& location, float t);

    float m_StartTime = 0.0f;
    std::shared_ptr<CancelMeleeSequence> m_Cancel;
    // The pooled blocks of RUNS_AT_ONCE runs (token, coroutine frames, task states), set aside
    // by each entry that starts a skill from what the start held: a state holds the token of
    // its last run, and at most its current run and the one it cancelled, which ends at the next
    // frame's task update, are in flight. So the runs of a crowd never take more blocks than
    // its states reserved, and once each state has started a skill, starts allocate nothing.
    static constexpr int RUNS_AT_ONCE = 2;
    runtime::BlockPool::Reserve m_RunReserve;
    AttackDuration m_Duration{0.0f, 0.0f, 0.0f};
    AttackSpeed m_Speed{1.0f, 1.0f, 1.0f};
    MeleePhase m_PreviousPhase = static_cast<MeleePhase>(0);
    bool m_StartWarping = true;
    bool m_FinishWarping = true;
    framework::LocationRef m_StartLocationSelf;
    framework::LocationRef m_StartLocationTarget;
    framework::Easing::Type m_WarpEasing = framework::Easing::Type::Linear;
    framework::LocationRef m_WarpLocationSelf;
    framework::LocationRef m_WarpLocationTarget;
    framework::ScriptArgs m_Args;
    std::vector<runtime::Ref<Striker>> m_Strikers;
    StrikeResolution m_Strike;
    // Reused by BeginStrikers so that a strike's start allocates nothing in steady state.
    std::vector<Striker*> m_FoundStrikers;
    runtime::Event<> m_EventAnticipation;
    runtime::Event<> m_EventStrike;
    runtime::Event<> m_EventRecovery;
};

}  // namespace riposte::melee
