/*
 * Starts a clip's instructions without awaiting them, passing the task through m_Running to the
 * timeline run.
 */
#include "platform/framework/timeline/clip_instruction.h"

namespace riposte::framework {

void ClipInstruction::Fields(runtime::FieldVisitor& visitor) {
    TimelineClip::Fields(visitor);
    visitor.Visit("m_Instructions", m_Instructions);
}

void ClipInstruction::OnStart(TimelineRun& run) {
    run.Own(m_Running.Add(m_Instructions.Run(run.Args())));
}

}  // namespace riposte::framework
