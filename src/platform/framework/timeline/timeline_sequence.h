#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include "platform/framework/scripting/script_args.h"
#include "platform/framework/timeline/cancellable.h"
#include "platform/framework/timeline/timeline_track.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/tasks/task.h"
#include "platform/runtime/tasks/task_scheduler.h"

namespace riposte::framework {

// Base of a timeline: ordered tracks of clips on a normalized span from 0 to 1, run frame by
// frame on a clock for Duration() seconds. Derived sequences say how long a run lasts, which
// clock it reads, what cancels it and how authored points map onto the run (GetDilated).
//
// A sequence holds the state of one run at a time (its clips remember where the run is), so a
// sequence shared by several users is copied first (see the runner pools). Owns its tracks;
// pinned: a run refers to its sequence, and destroying the sequence cancels its run.
class TimelineSequence {
public:
    TimelineSequence(const TimelineSequence&) = delete;
    TimelineSequence& operator=(const TimelineSequence&) = delete;
    virtual ~TimelineSequence();

    // The number of tracks, in authored order.
    std::size_t TrackCount() const { return m_Tracks.size(); }
    // Track `index`, or nullptr past the end (or for an empty entry of authored data).
    TimelineTrack* GetTrack(std::size_t index) const {
        return index < m_Tracks.size() ? m_Tracks[index].get() : nullptr;
    }
    // The first track of type T (or derived from it), or nullptr.
    template <class T>
    T* GetTrack() const {
        for (const auto& track : m_Tracks) {
            if (auto* typed = dynamic_cast<T*>(track.get())) return typed;
        }
        return nullptr;
    }

    // What ends a run when it reports cancelled; nullptr when nothing does.
    virtual const Cancellable* CancellationToken() const = 0;
    // Seconds a run lasts; anything not positive (or NaN) makes a run that completes at once.
    virtual float Duration() const = 0;
    // The clock a run reads.
    virtual runtime::TimeMode TimeMode() const = 0;
    // Maps a point of the authored timeline onto the run's, for comparing clip starts and ends
    // with the elapsed ratio; identity unless a sequence says otherwise. A run maps each clip's
    // points once, and again after any clip of the sequence is edited: the mapping may read the
    // sequence's clips and what was fixed before the run, nothing that changes during it.
    virtual float GetDilated(float t) const { return t; }

    // Runs the timeline with `args`, waiting frames on `tasks`: takes the start time on
    // TimeMode()'s clock, then once per frame, the first at once: ends cancelled if the
    // cancellation token (or Cancel) says so; else updates the tracks in order with the elapsed
    // ratio T = elapsed / Duration() (1 when Duration() is not positive) and completes in the
    // first frame the elapsed time has reached Duration(). A run that ends cancelled, however
    // (token, Cancel, cancelling the returned task, destroying the sequence), cancels its
    // running clips and the tasks its clips handed it. Running a sequence that is already
    // running is an ArgumentError.
    runtime::Task<> Run(runtime::TaskScheduler& tasks, ScriptArgs args);
    // True from Run until the run completes or ends cancelled.
    bool IsRunning() const { return m_IsRunning; }
    // Ends the current run as the token does: cancelled, before its next frame's update.
    // Nothing happens without a run.
    void Cancel() { m_CancelRequested = m_IsRunning; }

    // Written as {"m_Tracks": [{"type": ...}, ...]}.
    void Fields(runtime::FieldVisitor& visitor);

protected:
    // No tracks.
    TimelineSequence() = default;

    // Appends a track (building a sequence type's tracks); a null track is an ArgumentError.
    void AddTrack(std::unique_ptr<TimelineTrack> track);
    // Called after the list of tracks changes (a track added, the tracks read), for a sequence
    // type that keeps particular tracks at hand.
    virtual void TracksChanged() {}

private:
    friend class TimelineTrack;

    runtime::Task<> RunTracks(runtime::TaskScheduler& tasks, ScriptArgs args);
    bool ShouldStop() const;
    // Updates the tracks unless the elapsed ratio `t` is below what every track idles until.
    void UpdateTracks(TimelineRun& run, float t);
    // A track's clips were added or edited: the next frame maps every clip's run marks again
    // (the dilation may read any clip) and updates every track.
    void TrackEdited();

    std::vector<std::unique_ptr<TimelineTrack>> m_Tracks;
    // The least of the tracks' IdleUntil after the last update; none after an edit.
    float m_IdleUntil = -std::numeric_limits<float>::infinity();
    bool m_TracksEdited = false;
    // A clip was edited since the clips last mapped their run marks.
    bool m_RunMarksStale = false;
    runtime::Task<> m_Running;
    bool m_IsRunning = false;
    bool m_CancelRequested = false;
};

}  // namespace riposte::framework
