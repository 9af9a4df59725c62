/*
 * Clamps a clip's authored times as they are read and moves the clip from Waiting through Running
 * to Done. Advance does the moving and Cancel cuts it short; both set Done before calling the
 * closing hook. IdleUntil mirrors the tests in Advance, so the two must change together.
 */
#include "platform/framework/timeline/timeline_clip.h"

#include <algorithm>
#include <limits>

#include "platform/framework/timeline/timeline_track.h"

namespace riposte::framework {

float TimelineClip::Time() const {
    if (!(m_Time > 0.0f)) return 0.0f;
    return std::min(m_Time, 1.0f);
}

float TimelineClip::Duration() const {
    const float minimum = MinDuration();
    // The minimum wins over the space left: time 0.9, minimum 0.2 and authored duration 0.5 give
    // 0.2, so the clip ends at 1.1.
    const float maximum = std::max(minimum, 1.0f - Time());
    if (!(m_Duration > minimum)) return minimum;
    return std::min(m_Duration, maximum);
}

float TimelineClip::IdleUntil() const {
    constexpr float NEVER = std::numeric_limits<float>::infinity();
    if (m_State == State::Done) return NEVER;
    if (!m_HasRunMarks) return -NEVER;
    if (m_State == State::Waiting) return m_RunStart;
    return UpdatesWhileRunning() ? -NEVER : m_RunEnd;
}

void TimelineClip::Edited() {
    m_HasRunMarks = false;
    if (m_Track != nullptr) m_Track->ClipEdited();
}

void TimelineClip::Advance(TimelineRun& run, float t) {
    if (m_State == State::Done) return;
    if (!m_HasRunMarks) {
        m_RunStart = run.GetDilated(Time());
        m_RunEnd = run.GetDilated(End());
        m_HasRunMarks = true;
    }
    const float start = m_RunStart;
    const float end = m_RunEnd;
    if (m_State == State::Waiting) {
        if (!(t >= start)) return;
        m_State = State::Running;
        OnStart(run);
    }
    // OnStart may have taken the clip off its track, which sets Done.
    if (m_State != State::Running) return;
    if (t >= end) {
        m_State = State::Done;
        OnComplete(run);
    } else {
        // With start 0.2, end 0.6 and t 0.3, the ratio is 0.1 / 0.4 = 0.25.
        OnUpdate(run, (t - start) / (end - start));
    }
}

void TimelineClip::Cancel(TimelineRun& run) {
    if (m_State != State::Running) return;
    m_State = State::Done;
    OnCancel(run);
}

}  // namespace riposte::framework
