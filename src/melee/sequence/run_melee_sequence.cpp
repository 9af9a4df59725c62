#include "melee/sequence/run_melee_sequence.h"

#include <exception>
#include <utility>

#include "platform/framework/pools/runner.h"
#include "platform/runtime/scene/ref.h"
#include "platform/runtime/tasks/task_cancelled_error.h"
#include "platform/runtime/world/world.h"

namespace riposte::melee {
namespace {

// Returns the runner to its pool however the wait for its run ends (completed, cancelled by
// the token, or this task cancelled, which cancels the run first), except after an error inside
// the run, which leaves the runner out of the pool.
struct RestoreRunner {
    const runtime::Ref<RunnerMeleeSequence>& runner;
    const runtime::Task<>& run;
    bool restore = true;

    ~RestoreRunner() {
        run.Cancel();
        if (RunnerMeleeSequence* still = runner.Get(); restore && still != nullptr) {
            still->Value().ForgetRun();
            still->Restore();
        }
    }
};

}  // namespace

runtime::Task<> RunMeleeSequence::Run(runtime::World& world, std::string name,
                                      runtime::TimeMode mode, AttackSpeed speed,
                                      AttackDuration duration,
                                      std::shared_ptr<const runtime::AnimationClip> animation,
                                      std::shared_ptr<const framework::Cancellable> token,
                                      framework::ScriptArgs args) {
    // Nothing of this object is read after the first wait: the skill may go while a run lasts.
    RunnerMeleeSequence* runner = PickRunner(
        world, PREWARM_COUNTER, framework::RunnerConfig{std::move(name), {}, std::move(token)});
    if (runner == nullptr) co_return;
    const runtime::Ref<RunnerMeleeSequence> held(runner);
    const runtime::Task<> run = runner->StartRoutine(
        runner->Value().Run(world.GetTasks(), mode, speed, duration, std::move(animation),
                            runner->GetCancellable(), std::move(args)));
    RestoreRunner restore{held, run};
    try {
        // A cancelled run (its token, or its runner destroyed) ends the wait like a completed
        // one, without a TaskCancelledError (a throw per cancelled skill run would allocate).
        co_await runtime::WhenEnded(run);
        if (run.IsFaulted()) std::rethrow_exception(run.Error());
    } catch (const runtime::TaskCancelledError&) {
        // A cancellation of this task itself goes on up, unless the run was cancelled too.
        if (!run.IsCancelled()) throw;
    } catch (...) {
        restore.restore = false;
        throw;
    }
}

}  // namespace riposte::melee
