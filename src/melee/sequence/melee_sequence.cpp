/*
 * Builds the six-track melee timeline and prepares each run of it. Run stores the clock, speeds,
 * durations, token and animation, which the base timeline reads back through the overrides. Phase
 * marks come from the authored phases clip and feed the dilation formulas.
 */
#include "melee/sequence/melee_sequence.h"

#include <utility>

#include "melee/sequence/clips/melee_clips.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "platform/framework/timeline/track_instructions.h"
#include "platform/runtime/core/errors.h"

namespace riposte::melee {

MeleeSequence::MeleeSequence() {
    // The order must match the TRACK_ constants, which are indices into it.
    AddTrack(std::make_unique<TrackMeleePhases>());
    AddTrack(std::make_unique<TrackMeleeCancel>());
    AddTrack(std::make_unique<TrackMeleeRootMotionPosition>());
    AddTrack(std::make_unique<TrackMeleeRootMotionRotation>());
    AddTrack(std::make_unique<TrackMeleeMotionWarping>());
    AddTrack(std::make_unique<framework::TrackInstructions>());
}

// ForgetRun drops the animation, so afterwards this is 0 even though m_Duration keeps its values.
float MeleeSequence::Duration() const { return m_Animation != nullptr ? m_Duration.Total() : 0.0f; }

runtime::Task<> MeleeSequence::Run(runtime::TaskScheduler& tasks, runtime::TimeMode mode,
                                   AttackSpeed speed, AttackDuration duration,
                                   std::shared_ptr<const runtime::AnimationClip> animation,
                                   std::shared_ptr<const framework::Cancellable> cancellable,
                                   framework::ScriptArgs args) {
    if (IsRunning())
        throw runtime::ArgumentError("MeleeSequence::Run: the sequence is already running");
    // All five fields are set before the base Run starts, because its overrides read them.
    m_TimeMode = mode;
    m_Speed = speed;
    m_Duration = duration;
    m_Cancellable = std::move(cancellable);
    m_Animation = std::move(animation);
    return TimelineSequence::Run(tasks, std::move(args));
}

void MeleeSequence::TracksChanged() {
    // These are non-owning pointers, so they must be refreshed whenever the tracks change.
    m_MarkTracks = {GetTrack<TrackMeleePhases>(), GetTrack<TrackMeleeCancel>(),
                    GetTrack<TrackMeleeRootMotionPosition>(),
                    GetTrack<TrackMeleeRootMotionRotation>(), GetTrack<TrackMeleeMotionWarping>()};
}

PhaseMarks MeleeSequence::GetPhaseMarks() const {
    const auto* track = GetMarkTrack<TrackMeleePhases>();
    const auto* clip = track != nullptr ? track->GetFirstClip<ClipMeleePhases>() : nullptr;
    if (clip == nullptr) return PhaseMarks::WithoutPhasesClip();
    // The default clip (0.3, 0.3) marks a strike from 0.3 to 0.6, leaving 0.4 for recovery.
    return PhaseMarks::FromPhasesClip(clip->Time(), clip->Duration());
}

}  // namespace riposte::melee
