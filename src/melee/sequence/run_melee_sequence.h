#pragma once

#include <memory>
#include <string>

#include "melee/sequence/melee_sequence.h"
#include "melee/utilities/attack_records.h"
#include "melee/utilities/runners/runner_melee_sequence.h"
#include "platform/framework/pools/t_run.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/timeline/cancellable.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::runtime {
class AnimationClip;
class World;
}  // namespace riposte::runtime

namespace riposte::melee {

// A skill's melee sequence as the skill holds it: the authored sequence, run through pooled
// runners (RunnerMeleeSequence) that each hold their own copy, so that several characters can
// play the same skill at once. The runner template is made from the sequence on the first run
// and cached for as long as this lives (the skill asset).
class RunMeleeSequence final : public framework::TRun<MeleeSequence, RunnerMeleeSequence> {
public:
    // Runners made for a sequence's pool when it is first filled.
    static constexpr int PREWARM_COUNTER = 3;

    // A new sequence with its six default tracks.
    RunMeleeSequence() : TRun("RunnerMeleeSequence") {}

    // The authored sequence (the non-const one for authoring, before the first run).
    const MeleeSequence& Value() const override { return m_Sequence; }
    MeleeSequence& Value() { return m_Sequence; }

    // The first track of type T of the authored sequence, or nullptr.
    template <class T>
    T* GetTrack() const {
        return m_Sequence.GetTrack<T>();
    }
    // The authored sequence's dilation formulas.
    float GetDilated(float t, const AttackSpeed& speed) const {
        return m_Sequence.GetDilated(t, speed);
    }
    AttackRatio GetPhasesDilatedRatios(const AttackSpeed& speeds) const {
        return m_Sequence.GetPhasesDilatedRatios(speeds);
    }

    // The pooled run in `world`: picks a runner of this sequence (making the template and
    // PREWARM_COUNTER runners on first use) named `name`, with no location and `token`; runs its
    // copy with the other arguments on the runner's routines and waits for it (until the
    // timeline completes or the token is set); then restores the runner if it still exists.
    // Completes at once when no runner is given (the sequence cannot be copied, logged). An
    // error inside the run ends the task with that error and the runner is not restored.
    runtime::Task<> Run(runtime::World& world, std::string name, runtime::TimeMode mode,
                        AttackSpeed speed, AttackDuration duration,
                        std::shared_ptr<const runtime::AnimationClip> animation,
                        std::shared_ptr<const framework::Cancellable> token,
                        framework::ScriptArgs args);

    // Makes in `world` what the first Run would before it picks a runner: the template when
    // missing and the sequence's pool with PREWARM_COUNTER idle runners when it has none.
    void Prewarm(runtime::World& world) { TRun::Prewarm(world, PREWARM_COUNTER); }

    // Written as {"m_Sequence": {"m_Tracks": [...]}}.
    void Fields(runtime::FieldVisitor& visitor) { visitor.Visit("m_Sequence", m_Sequence); }

private:
    MeleeSequence m_Sequence;
};

}  // namespace riposte::melee
