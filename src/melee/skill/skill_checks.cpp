// The designer lints of a skill (Skill::Validate).
#include "melee/skill/skill.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "melee/sequence/clips/melee_clips.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "melee/utilities/seconds_text.h"
#include "platform/runtime/assets/validation_context.h"

namespace riposte::melee {

namespace {

// One frame at the lowest rate a game is expected to run at.
constexpr float FRAME_AT_30_HZ = 1.0f / 30.0f;

// The pointer of the first clip of the track of type `track` in the skill's document, or of its
// animation, whose length the marks divide, when the document lists no such track.
std::string ClipPointer(const runtime::Json& document, std::string_view track) {
    std::string pointer = "/m_MeleeSequence/m_Sequence/m_Tracks";
    const runtime::Json::json_pointer at{pointer};
    if (!document.contains(at) || !document.at(at).is_array()) return "/m_Animation";
    const runtime::Json& tracks = document.at(at);
    for (std::size_t index = 0; index < tracks.size(); ++index) {
        if (tracks[index].value(runtime::TYPE_MEMBER, std::string()) == track)
            return pointer + "/" + std::to_string(index) + "/m_Clips/0";
    }
    return "/m_Animation";
}

}  // namespace

void Skill::Validate(runtime::ValidationContext& context) const {
    const AttackSpeed speeds(1.0f, 1.0f, 1.0f);
    const AttackDuration durations = GetDuration(speeds);
    if (durations.Total() <= 0.0f) return;

    const auto* track = m_MeleeSequence.Value().GetMarkTrack<TrackMeleeCancel>();
    const auto* cancel = track != nullptr ? track->GetFirstClip<ClipMeleeCancel>() : nullptr;
    if (cancel != nullptr) {
        // The skill can be cancelled again once past the clip's end, and its run is over at its
        // length less the transition out (never before the strike has ended).
        const float endRatio = Dilated(cancel->Time() + cancel->Duration(), speeds);
        const float opens = endRatio * durations.Total();
        const float ends = std::max(durations.Total() - m_TransitionOut,
                                    durations.Anticipation() + durations.Strike());
        if (opens >= ends) {
            std::string message = "the cancel window opens at " + SecondsText(opens) +
                                  ", after the skill has ended at " + SecondsText(ends) +
                                  " (its clip's length less the transition out of " +
                                  SecondsText(m_TransitionOut) + "), so nothing chains from it";
            if (endRatio < 1.0f) {
                message += "; with this cancel clip, clips of " +
                           SecondsText(m_TransitionOut / (1.0f - endRatio)) +
                           " or less never chain";
            }
            context.Warning(ClipPointer(context.Document(), "TrackMeleeCancel"),
                            std::move(message));
        }
    }
    if (durations.Strike() < FRAME_AT_30_HZ && m_Strike.Predictions() <= 1) {
        context.Warning(ClipPointer(context.Document(), "TrackMeleePhases"),
                        "the strike phase lasts " + SecondsText(durations.Strike()) +
                            ", less than a frame at 30 Hz (" + SecondsText(FRAME_AT_30_HZ) +
                            "), and m_Strike.m_Predictions adds no samples between frames: at "
                            "30 Hz the strikers may never be tested");
    }
}

}  // namespace riposte::melee
