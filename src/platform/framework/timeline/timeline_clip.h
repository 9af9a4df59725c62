#pragma once

#include <cstdint>

#include "platform/framework/timeline/timeline_run.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

class TimelineTrack;

// How a track's clips are drawn and edited: a mark at one point, or a span.
enum class ClipKind : std::int32_t { SinglePoint = 0, Range = 1 };

// Base of one clip on a track of a timeline: a span of the normalized timeline (0 is the start
// of the sequence, 1 its end) and the hooks a run calls as it reaches it. Clips are polymorphic
// values, registered by class name for the base TimelineClip, and written as
// {"type": "<class name>", "m_Time": ..., "m_Duration": ..., ...}.
//
// A run drives each clip through one pass per run: it starts when the run's elapsed ratio
// reaches the (dilated) start, is updated while the ratio lies inside, and completes once the
// ratio reaches the (dilated) end, all in the same frame for a clip of no length. A run that
// ends cancelled cancels the clips it had started and not completed.
class TimelineClip {
public:
    virtual ~TimelineClip() = default;

    // Where the clip starts, the authored time clamped to [0, 1] (NaN reads 0).
    float Time() const;
    // The clip's length: the authored duration kept between MinDuration() and what remains of
    // the timeline after Time(), and never below MinDuration() (NaN reads the minimum).
    float Duration() const;
    // Where the clip ends: Time() + Duration().
    float End() const { return Time() + Duration(); }
    // What remains of the timeline after the clip: 1 − End().
    float DurationToEnd() const { return 1.0f - End(); }
    // The shortest length a clip of this type may have; 0 unless a type says otherwise.
    virtual float MinDuration() const { return 0.0f; }

    // Authoring; the values are kept as given and clamped when read.
    void SetTime(float time) {
        m_Time = time;
        Edited();
    }
    void SetDuration(float duration) {
        m_Duration = duration;
        Edited();
    }

    // Written as {"m_Time", "m_Duration"}, fractions of the timeline (0 to 1); a type with data
    // of its own calls this first.
    virtual void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Time", m_Time, runtime::FieldRange{0.0, 1.0});
        visitor.Visit("m_Duration", m_Duration, runtime::FieldRange{0.0, 1.0});
        Edited();
    }

    // Run side, called by the track. Advances the clip to elapsed ratio `t` of `run`, comparing
    // it with the clip's start and end mapped through the run's dilation. The two points are
    // mapped when a run first advances the clip and kept while no clip of the sequence is
    // edited (the dilation depends on nothing else during a run). A clip that has completed is
    // not looked at again.
    void Advance(TimelineRun& run, float t);
    // The run ends cancelled: a clip that has started and not completed is cancelled.
    void Cancel(TimelineRun& run);
    // True between the clip's start and its completion (or cancellation) in the current run.
    bool IsRunning() const { return m_State == State::Running; }
    // True once the clip has completed (or was cancelled) in the current run.
    bool IsDone() const { return m_State == State::Done; }

protected:
    TimelineClip(float time, float duration) : m_Time(time), m_Duration(duration) {}

    // Hooks, in run order. Once when the start is reached; each frame inside the clip with the
    // ratio (0 to 1) covered; once when the end is reached; once if the run is cancelled while
    // the clip runs (instead of OnComplete). OnCancel may run while the run's frame unwinds and
    // must not throw.
    virtual void OnStart(TimelineRun& /*run*/) {}
    virtual void OnUpdate(TimelineRun& /*run*/, float /*ratio*/) {}
    virtual void OnComplete(TimelineRun& /*run*/) {}
    virtual void OnCancel(TimelineRun& /*run*/) {}
    // False for a type whose OnUpdate does nothing: a run then leaves the clip alone between
    // its start and its end.
    virtual bool UpdatesWhileRunning() const { return true; }

private:
    // Only the track starts a run on its clips, so that it can tell when all of them are done.
    friend class TimelineTrack;

    enum class State : std::uint8_t { Waiting, Running, Done };

    // Forgets the previous run: the clip waits for its start, its run marks to be mapped.
    void Reset() {
        m_State = State::Waiting;
        m_HasRunMarks = false;
    }
    // The elapsed ratio below which advancing the clip does nothing: its start while it waits,
    // its end while it runs without per-frame updates, never once it is done; none (minus
    // infinity) when the clip must be advanced.
    float IdleUntil() const;
    // The time or duration changed: the run marks are mapped again and the track is told.
    void Edited();
    // The run's dilation may have changed (a clip of the sequence was edited): the run marks
    // are mapped again at the next advance.
    void ForgetRunMarks() { m_HasRunMarks = false; }
    // The clip was taken off its track: it tells the track of no more edits and gets no further
    // hook in the current run (not even the rest of the advance that removed it).
    void Detach() {
        m_Track = nullptr;
        m_State = State::Done;
    }

    // The track holding the clip, told of its edits; none outside a track.
    TimelineTrack* m_Track = nullptr;
    float m_Time;
    float m_Duration;
    // The dilated start and end of the current run, valid while m_HasRunMarks.
    float m_RunStart = 0.0f;
    float m_RunEnd = 0.0f;
    State m_State = State::Waiting;
    bool m_HasRunMarks = false;
};

}  // namespace riposte::framework
