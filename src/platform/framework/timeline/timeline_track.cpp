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

// Removing a clip is an edit: the sequence's dilation may have read it.
bool TimelineTrack::RemoveClip(std::size_t index) {
    if (!CanRemoveClips() || index >= m_Clips.size()) return false;
    if (m_Clips[index] != nullptr) m_Clips[index]->Detach();
    if (m_Walk.on) {
        // The clip may be the one whose hook is running.
        m_Removed.push_back(std::move(m_Clips[index]));
        if (index < m_Walk.next) --m_Walk.next;
        if (index < m_Walk.end) --m_Walk.end;
    }
    m_Clips.erase(m_Clips.begin() + static_cast<std::ptrdiff_t>(index));
    ClipEdited();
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

// Indices rather than iterators, since a hook may add clips (moving the list) or remove them.
// Allocates nothing unless a hook removes a clip.
template <class Visit>
void TimelineTrack::WalkClips(Visit visit) {
    struct End {
        TimelineTrack& track;
        ~End() {
            track.m_Walk.on = false;
            track.m_Removed.clear();
        }
    };
    m_Walk = {0, m_Clips.size(), true};
    const End end{*this};
    while (m_Walk.next < m_Walk.end) {
        TimelineClip* clip = m_Clips[m_Walk.next++].get();
        if (clip != nullptr) visit(*clip);
    }
}

// A clip's hook may edit clips already passed, which then need the next update after all.
void TimelineTrack::Update(TimelineRun& run, float t) {
    if (t < m_IdleUntil) return;
    m_Edited = false;
    bool finished = true;
    float idleUntil = std::numeric_limits<float>::infinity();
    WalkClips([&](TimelineClip& clip) {
        clip.Advance(run, t);
        finished = finished && clip.IsDone();
        idleUntil = std::min(idleUntil, clip.IdleUntil());
    });
    m_Finished = finished && !m_Edited;
    m_IdleUntil = m_Edited ? -std::numeric_limits<float>::infinity() : idleUntil;
}

void TimelineTrack::Cancel(TimelineRun& run) {
    if (m_Finished) return;
    WalkClips([&](TimelineClip& clip) { clip.Cancel(run); });
}

}  // namespace riposte::framework
