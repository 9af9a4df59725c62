#include "platform/framework/timeline/timeline_sequence.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "platform/framework/timeline/timeline_run.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/tasks/awaitables.h"

namespace riposte::framework {

TimelineSequence::~TimelineSequence() { m_Running.Cancel(); }

void TimelineSequence::AddTrack(std::unique_ptr<TimelineTrack> track) {
    if (track == nullptr)
        throw runtime::ArgumentError("TimelineSequence::AddTrack: the track is null");
    m_Tracks.emplace_back(std::move(track))->m_Sequence = this;
    TrackEdited();
    TracksChanged();
}

void TimelineSequence::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("m_Tracks", m_Tracks);
    for (const auto& track : m_Tracks) {
        if (track != nullptr) track->m_Sequence = this;
    }
    TrackEdited();
    TracksChanged();
}

void TimelineSequence::TrackEdited() {
    m_TracksEdited = true;
    m_RunMarksStale = true;
    m_IdleUntil = -std::numeric_limits<float>::infinity();
}

// A clip's hook may edit tracks already passed, which then need the next frame after all, or
// add tracks, first updated in the next frame: the walk goes by index up to the count at its
// start, since an added track may move the list.
void TimelineSequence::UpdateTracks(TimelineRun& run, float t) {
    if (t < m_IdleUntil) return;
    if (m_RunMarksStale) {
        m_RunMarksStale = false;
        for (const auto& track : m_Tracks) {
            if (track != nullptr) track->ForgetRunMarks();
        }
    }
    m_TracksEdited = false;
    float idleUntil = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0, count = m_Tracks.size(); i < count; ++i) {
        TimelineTrack* track = m_Tracks[i].get();
        if (track == nullptr) continue;
        track->Update(run, t);
        idleUntil = std::min(idleUntil, track->IdleUntil());
    }
    m_IdleUntil = m_TracksEdited ? -std::numeric_limits<float>::infinity() : idleUntil;
}

runtime::Task<> TimelineSequence::Run(runtime::TaskScheduler& tasks, ScriptArgs args) {
    if (m_IsRunning)
        throw runtime::ArgumentError("TimelineSequence::Run: the sequence is already running");
    m_Running = RunTracks(tasks, std::move(args));
    return m_Running;
}

bool TimelineSequence::ShouldStop() const {
    const Cancellable* token = CancellationToken();
    return m_CancelRequested || (token != nullptr && token->IsCancelled());
}

runtime::Task<> TimelineSequence::RunTracks(runtime::TaskScheduler& tasks, ScriptArgs args) {
    // Ends the run however it ends; one that did not complete cancels what it started. It runs
    // while the frame unwinds, which also happens when the task is cancelled from outside.
    struct RunScope {
        TimelineSequence& sequence;
        TimelineRun& run;
        bool completed = false;

        ~RunScope() {
            sequence.m_IsRunning = false;
            sequence.m_CancelRequested = false;
            if (completed) return;
            // By index: a cancel hook may add a track (which has nothing to cancel).
            for (std::size_t i = 0, count = sequence.m_Tracks.size(); i < count; ++i) {
                if (TimelineTrack* track = sequence.m_Tracks[i].get()) track->Cancel(run);
            }
            run.CancelOwned();
        }
    };

    TimelineRun run(*this, std::move(args));
    m_IsRunning = true;
    m_CancelRequested = false;
    RunScope scope{*this, run};
    m_IdleUntil = -std::numeric_limits<float>::infinity();
    m_RunMarksStale = false;
    for (const auto& track : m_Tracks) {
        if (track != nullptr) track->Reset();
    }

    const runtime::TimeMode mode = TimeMode();
    const double start = tasks.GetTime().Now(mode);
    while (true) {
        // Ends cancelled without a throw: a cancelled run is common and a throw allocates.
        if (ShouldStop()) co_await runtime::EndCancelled();
        const float total = Duration();
        const float duration = total > 0.0f ? total : 0.0f;
        const double elapsed = tasks.GetTime().Now(mode) - start;
        const float t = duration > 0.0f ? static_cast<float>(elapsed / duration) : 1.0f;
        UpdateTracks(run, t);
        if (elapsed >= duration) break;
        co_await runtime::NextFrame(tasks);
    }
    scope.completed = true;
}

}  // namespace riposte::framework
