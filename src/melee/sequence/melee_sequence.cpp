#include "melee/sequence/melee_sequence.h"

#include <type_traits>
#include <typeinfo>
#include <utility>

#include "melee/sequence/clips/melee_clips.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "platform/framework/timeline/track_instructions.h"
#include "platform/runtime/core/errors.h"

namespace riposte::melee {

MeleeSequence::MeleeSequence() {
    AddTrack(std::make_unique<TrackMeleePhases>());
    AddTrack(std::make_unique<TrackMeleeCancel>());
    AddTrack(std::make_unique<TrackMeleeRootMotionPosition>());
    AddTrack(std::make_unique<TrackMeleeRootMotionRotation>());
    AddTrack(std::make_unique<TrackMeleeMotionWarping>());
    AddTrack(std::make_unique<framework::TrackInstructions>());
}

float MeleeSequence::Duration() const { return m_Animation != nullptr ? m_Duration.Total() : 0.0f; }

runtime::Task<> MeleeSequence::Run(runtime::TaskScheduler& tasks, runtime::TimeMode mode,
                                   AttackSpeed speed, AttackDuration duration,
                                   std::shared_ptr<const runtime::AnimationClip> animation,
                                   std::shared_ptr<const framework::Cancellable> cancellable,
                                   framework::ScriptArgs args) {
    if (IsRunning())
        throw runtime::ArgumentError("MeleeSequence::Run: the sequence is already running");
    m_TimeMode = mode;
    m_Speed = speed;
    m_Duration = duration;
    m_Cancellable = std::move(cancellable);
    m_Animation = std::move(animation);
    return TimelineSequence::Run(tasks, std::move(args));
}

namespace {

// `object` is exactly a T (a final class), or nullptr when it is not: the dynamic_cast to T,
// without searching the class hierarchy.
template <class T, class Base>
const T* AsFinal(const Base* object) {
    static_assert(std::is_final_v<T>);
    return object != nullptr && typeid(*object) == typeid(T) ? static_cast<const T*>(object)
                                                             : nullptr;
}

}  // namespace

// Read by every dilation of every running skill: the phases track is looked for where the
// sequence builds it before searching the others.
PhaseMarks MeleeSequence::GetPhaseMarks() const {
    const auto* track = AsFinal<TrackMeleePhases>(GetTrack(TRACK_PHASES));
    if (track == nullptr) track = GetTrack<TrackMeleePhases>();
    const auto* clip = track != nullptr ? AsFinal<ClipMeleePhases>(track->GetClip(0)) : nullptr;
    if (clip == nullptr) return PhaseMarks::WithoutPhasesClip();
    return PhaseMarks::FromPhasesClip(clip->Time(), clip->Duration());
}

}  // namespace riposte::melee
