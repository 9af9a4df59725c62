/*
 * Collects the unfinished tasks that clips hand over, so that one call can cancel them all.
 */
#include "platform/framework/timeline/timeline_run.h"

#include <utility>

#include "platform/framework/timeline/timeline_sequence.h"

namespace riposte::framework {

TimelineRun::TimelineRun(const TimelineSequence& sequence, ScriptArgs args)
    : m_Sequence(sequence), m_Args(std::move(args)) {}

float TimelineRun::GetDilated(float t) const { return m_Sequence.GetDilated(t); }

void TimelineRun::Own(runtime::Task<> task) {
    if (!task.IsDone()) m_Owned.push_back(std::move(task));
}

void TimelineRun::CancelOwned() {
    // The member is emptied first, so an Own call made during a cancel cannot disturb this walk.
    for (const runtime::Task<>& task : std::exchange(m_Owned, {}))
        task.Cancel();
}

}  // namespace riposte::framework
