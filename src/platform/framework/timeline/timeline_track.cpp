#include "platform/framework/timeline/timeline_track.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/framework/timeline/timeline_sequence.h"
#include "platform/runtime/core/errors.h"

namespace riposte::framework {
namespace {

std::unique_ptr<TimelineClip> Required(std::unique_ptr<TimelineClip> clip, const char* where) {
    if (clip == nullptr) throw runtime::ArgumentError(std::string(where) + ": the clip is null");
    return clip;
}

}  // namespace

TimelineTrack::TimelineTrack(std::unique_ptr<TimelineClip> clip) {
    Adopt(*m_Clips.emplace_back(Required(std::move(clip), "TimelineTrack")));
}

bool TimelineTrack::AddClip(std::unique_ptr<TimelineClip> clip) {
    clip = Required(std::move(clip), "TimelineTrack::AddClip");
    if (m_Clips.size() >= MaxClips()) return false;
    Adopt(*m_Clips.emplace_back(std::move(clip)));
    ClipEdited();
    return true;
}

void TimelineTrack::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Clips", m_Clips);
    for (const auto& clip : m_Clips) {
        if (clip != nullptr) Adopt(*clip);
    }
    ClipEdited();
}

void TimelineTrack::ClipEdited() {
    m_Finished = false;
    m_Edited = true;
    m_IdleUntil = -std::numeric_limits<float>::infinity();
    if (m_Sequence != nullptr) m_Sequence->TrackEdited();
}

bool TimelineTrack::RemoveClip(std::size_t index) {
    if (!CanRemoveClips() || index >= m_Clips.size()) return false;
    m_Clips.erase(m_Clips.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void TimelineTrack::ForgetRunMarks() {
    for (const auto& clip : m_Clips) {
        if (clip != nullptr) clip->ForgetRunMarks();
    }
}

void TimelineTrack::Reset() {
    m_Finished = false;
    m_IdleUntil = -std::numeric_limits<float>::infinity();
    for (const auto& clip : m_Clips) {
        if (clip != nullptr) clip->Reset();
    }
}

// A clip's hook may edit clips already passed, which then need the next update after all.
void TimelineTrack::Update(TimelineRun& run, float t) {
    if (t < m_IdleUntil) return;
    m_Edited = false;
    bool finished = true;
    float idleUntil = std::numeric_limits<float>::infinity();
    for (const auto& clip : m_Clips) {
        if (clip == nullptr) continue;
        clip->Advance(run, t);
        finished = finished && clip->IsDone();
        idleUntil = std::min(idleUntil, clip->IdleUntil());
    }
    m_Finished = finished && !m_Edited;
    m_IdleUntil = m_Edited ? -std::numeric_limits<float>::infinity() : idleUntil;
}

void TimelineTrack::Cancel(TimelineRun& run) {
    if (m_Finished) return;
    for (const auto& clip : m_Clips) {
        if (clip != nullptr) clip->Cancel(run);
    }
}

}  // namespace riposte::framework
