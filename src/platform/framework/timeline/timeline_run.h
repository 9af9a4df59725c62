#pragma once

#include <vector>

#include "platform/framework/scripting/script_args.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::framework {

class TimelineSequence;

// What the clips of a running sequence see of the run: its args, the sequence's dilation, and
// the tasks the run owns. Lives on the run's own frame for as long as the run lasts; clips use it
// only inside their hooks and never keep it.
class TimelineRun {
public:
    TimelineRun(const TimelineSequence& sequence, ScriptArgs args);
    TimelineRun(const TimelineRun&) = delete;
    TimelineRun& operator=(const TimelineRun&) = delete;

    // The args the sequence was run with.
    const ScriptArgs& Args() const { return m_Args; }
    // A point of the authored timeline mapped through the sequence's GetDilated.
    float GetDilated(float t) const;

    // Hands the run a task a clip started and does not await: it is cancelled if the run ends
    // cancelled, and left to finish if the run completes. A task already done is not kept.
    void Own(runtime::Task<> task);
    // Cancels every owned task still running (the run is ending cancelled).
    void CancelOwned();

private:
    const TimelineSequence& m_Sequence;
    ScriptArgs m_Args;
    std::vector<runtime::Task<>> m_Owned;
};

}  // namespace riposte::framework
