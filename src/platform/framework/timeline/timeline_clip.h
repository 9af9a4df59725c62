#pragma once

#include <cstdint>

#include "platform/framework/timeline/timeline_run.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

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
    void SetTime(float time) { m_Time = time; }
    void SetDuration(float duration) { m_Duration = duration; }

    // Written as {"m_Time", "m_Duration"}, fractions of the timeline (0 to 1); a type with data
    // of its own calls this first.
    virtual void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Time", m_Time, runtime::FieldRange{0.0, 1.0});
        visitor.Visit("m_Duration", m_Duration, runtime::FieldRange{0.0, 1.0});
    }

    // Run side, called by the track. Forgets the previous run: the clip waits for its start.
    void Reset() { m_State = State::Waiting; }
    // Advances the clip to elapsed ratio `t` of `run`, its start and end being `start` and `end`
    // on the run's (dilated) timeline.
    void Advance(TimelineRun& run, float t, float start, float end);
    // The run ends cancelled: a clip that has started and not completed is cancelled.
    void Cancel(TimelineRun& run);
    // True between the clip's start and its completion (or cancellation) in the current run.
    bool IsRunning() const { return m_State == State::Running; }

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

private:
    enum class State { Waiting, Running, Done };

    float m_Time;
    float m_Duration;
    State m_State = State::Waiting;
};

}  // namespace riposte::framework
