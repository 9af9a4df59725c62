#pragma once

#include "platform/framework/scripting/script_instructions.h"
#include "platform/framework/timeline/timeline_clip.h"
#include "platform/framework/timeline/timeline_run.h"
#include "platform/runtime/serialization/field_visitor.h"
#include "platform/runtime/tasks/task_list.h"

namespace riposte::framework {

// A mark on an instruction track (TrackInstructions): when a run reaches it, its instructions
// start with the run's args. The timeline does not wait for them; the run owns them, so they
// are cancelled if the run ends cancelled, and left to finish if it completes. Destroying the
// clip cancels any of its instructions still running. Registered as "ClipInstruction".
class ClipInstruction final : public TimelineClip {
public:
    // At the start of the timeline.
    ClipInstruction() : ClipInstruction(0.0f) {}
    // At `time`, with no length.
    explicit ClipInstruction(float time) : TimelineClip(time, 0.0f) {}

    // The instructions to run (authoring).
    ScriptInstructions& Instructions() { return m_Instructions; }

    // Written as {"m_Time", "m_Duration", "m_Instructions": {"m_List": [...]}}.
    void Fields(runtime::FieldVisitor& visitor) override;

protected:
    void OnStart(TimelineRun& run) override;

private:
    ScriptInstructions m_Instructions;
    // Every run of the instructions still going, so that none outlives the clip.
    runtime::TaskList m_Running;
};

}  // namespace riposte::framework
