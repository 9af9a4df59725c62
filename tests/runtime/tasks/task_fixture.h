#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/runtime/core/time.h"
#include "platform/runtime/tasks/awaitables.h"
#include "platform/runtime/tasks/task.h"
#include "platform/runtime/tasks/task_scheduler.h"

namespace riposte::runtime::test {

// A clock and a scheduler stepped by hand, the way the World steps them each frame.
class TaskFixture : public ::testing::Test {
protected:
    static constexpr float FRAME_SECONDS = 0.25f;

    // One frame: the clock advances, then the waiting tasks resume.
    void Step(float seconds = FRAME_SECONDS) {
        m_Time.BeginFrame(seconds);
        m_Scheduler.ResumeWaiting(m_Time);
    }
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            Step();
    }
    std::int64_t Frame() const { return m_Time.FrameCount(); }

    Time m_Time;
    TaskScheduler m_Scheduler{m_Time};
};

// Sets a flag when destroyed: a coroutine local that shows whether its frame was unwound.
class DestructionProbe {
public:
    explicit DestructionProbe(bool& destroyed) : m_Destroyed(destroyed) {}
    ~DestructionProbe() { m_Destroyed = true; }
    DestructionProbe(const DestructionProbe&) = delete;
    DestructionProbe& operator=(const DestructionProbe&) = delete;

private:
    bool& m_Destroyed;
};

// Counts one per frame for ever, starting with the synchronous start.
Task<> CountFrames(TaskScheduler& scheduler, int& count);

// Waits `frames` frames, then returns the frame it ended in.
Task<std::int64_t> WaitFrames(TaskScheduler& scheduler, int frames);

}  // namespace riposte::runtime::test
