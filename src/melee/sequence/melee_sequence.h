#pragma once

#include <memory>
#include <tuple>

#include "melee/utilities/attack_records.h"
#include "melee/utilities/phase_marks.h"
#include "platform/framework/scripting/script_args.h"
#include "platform/framework/timeline/cancellable.h"
#include "platform/framework/timeline/timeline_sequence.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/tasks/task.h"
#include "platform/runtime/tasks/task_scheduler.h"

namespace riposte::runtime {
class AnimationClip;
}

namespace riposte::melee {

class TrackMeleeCancel;
class TrackMeleeMotionWarping;
class TrackMeleePhases;
class TrackMeleeRootMotionPosition;
class TrackMeleeRootMotionRotation;

// The timeline every skill carries, normalized from 0 (start of the attack animation) to 1 (its
// end): five mark tracks that the skill reads as data and an instruction track whose clips fire
// at their point of the animation however fast each phase plays, because every authored point
// is dilated with the run's phase speeds. Built with exactly six tracks, in the order of the
// TRACK_ constants. An authored sequence is never run itself: each run uses a runner's copy
// (RunMeleeSequence), which also holds the run-time fields set by Run.
class MeleeSequence final : public framework::TimelineSequence {
public:
    // The indices of the six tracks.
    static constexpr int TRACK_PHASES = 0;
    static constexpr int TRACK_CANCEL = 1;
    static constexpr int TRACK_ROOT_MOTION_POSITION = 2;
    static constexpr int TRACK_ROOT_MOTION_ROTATION = 3;
    static constexpr int TRACK_MOTION_WARPING = 4;
    static constexpr int TRACK_INSTRUCTIONS = 5;

    // The six tracks with their default clips; the instruction track empty.
    MeleeSequence();

    // Run-time overrides of the timeline, from the fields Run stored: the run's token; the
    // total of its durations when it has an animation, else 0; its clock; GetDilated(t, speed).
    const framework::Cancellable* CancellationToken() const override { return m_Cancellable.get(); }
    float Duration() const override;
    runtime::TimeMode TimeMode() const override { return m_TimeMode; }
    float GetDilated(float t) const override { return GetDilated(t, m_Speed); }

    // Stores the five run-time fields, then runs the timeline with `args` (waiting frames on
    // `tasks`); the task completes when the run does. `animation` is only asked whether it is
    // set: without one the run takes no time. Running a copy that is already running is an
    // ArgumentError and changes nothing.
    runtime::Task<> Run(runtime::TaskScheduler& tasks, runtime::TimeMode mode, AttackSpeed speed,
                        AttackDuration duration,
                        std::shared_ptr<const runtime::AnimationClip> animation,
                        std::shared_ptr<const framework::Cancellable> cancellable,
                        framework::ScriptArgs args);

    // Drops what Run kept of its caller (the token and the animation), once the run has
    // ended: a copy waiting in a runner pool keeps no finished run's token alive.
    void ForgetRun() {
        m_Cancellable.reset();
        m_Animation.reset();
    }

    // The first track of type T, one of the five mark track types, or nullptr. Kept at hand as
    // the tracks change: every running skill reads its marks every frame.
    template <class T>
    const T* GetMarkTrack() const {
        return std::get<const T*>(m_MarkTracks);
    }

    // The phase marks from the first clip of the phases track, when it is a phases clip;
    // ratios (1, 0, 0) otherwise.
    PhaseMarks GetPhaseMarks() const;
    // The timing formulas of the phase marks (PhaseMarks) with this sequence's phases clip.
    AttackRatio GetPhasesRatios() const { return GetPhaseMarks().GetPhasesRatios(); }
    AttackRatio GetPhasesDilatedRatios(const AttackSpeed& speed) const {
        return GetPhaseMarks().GetPhasesDilatedRatios(speed);
    }
    float GetDilated(float t, const AttackSpeed& speed) const {
        return GetPhaseMarks().GetDilated(t, speed);
    }

private:
    void TracksChanged() override;

    std::tuple<const TrackMeleePhases*, const TrackMeleeCancel*,
               const TrackMeleeRootMotionPosition*, const TrackMeleeRootMotionRotation*,
               const TrackMeleeMotionWarping*>
        m_MarkTracks{};
    runtime::TimeMode m_TimeMode = runtime::TimeMode::Game;
    AttackSpeed m_Speed{1.0f, 1.0f, 1.0f};
    AttackDuration m_Duration{0.0f, 0.0f, 0.0f};
    std::shared_ptr<const framework::Cancellable> m_Cancellable;
    std::shared_ptr<const runtime::AnimationClip> m_Animation;
};

}  // namespace riposte::melee
