#include "platform/framework/timeline/timeline_track.h"

#include <utility>

#include "platform/runtime/core/errors.h"

namespace riposte::framework {
namespace {

std::unique_ptr<TimelineClip> Required(std::unique_ptr<TimelineClip> clip, const char* where) {
    if (clip == nullptr) throw runtime::ArgumentError(std::string(where) + ": the clip is null");
    return clip;
}

}  // namespace

TimelineTrack::TimelineTrack(std::unique_ptr<TimelineClip> clip) {
    m_Clips.push_back(Required(std::move(clip), "TimelineTrack"));
}

bool TimelineTrack::AddClip(std::unique_ptr<TimelineClip> clip) {
    clip = Required(std::move(clip), "TimelineTrack::AddClip");
    if (m_Clips.size() >= MaxClips()) return false;
    m_Clips.push_back(std::move(clip));
    m_Finished = false;
    return true;
}

bool TimelineTrack::RemoveClip(std::size_t index) {
    if (!CanRemoveClips() || index >= m_Clips.size()) return false;
    m_Clips.erase(m_Clips.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void TimelineTrack::Reset() {
    m_Finished = false;
    for (const auto& clip : m_Clips) {
        if (clip != nullptr) clip->Reset();
    }
}

void TimelineTrack::Update(TimelineRun& run, float t) {
    if (m_Finished) return;
    bool finished = true;
    for (const auto& clip : m_Clips) {
        if (clip == nullptr) continue;
        clip->Advance(run, t);
        finished = finished && clip->IsDone();
    }
    m_Finished = finished;
}

void TimelineTrack::Cancel(TimelineRun& run) {
    if (m_Finished) return;
    for (const auto& clip : m_Clips) {
        if (clip != nullptr) clip->Cancel(run);
    }
}

}  // namespace riposte::framework
