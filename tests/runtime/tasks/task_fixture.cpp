#include "runtime/tasks/task_fixture.h"

namespace riposte::runtime::test {

// Coroutines are kept out of headers here: Clang 14's function sanitizer cannot compile a
// coroutine with inline linkage.
Task<> CountFrames(TaskScheduler& scheduler, int& count) {
    for (;;) {
        ++count;
        co_await NextFrame(scheduler);
    }
}

Task<std::int64_t> WaitFrames(TaskScheduler& scheduler, int frames) {
    for (int i = 0; i < frames; ++i)
        co_await NextFrame(scheduler);
    co_return scheduler.GetTime().FrameCount();
}

}  // namespace riposte::runtime::test
