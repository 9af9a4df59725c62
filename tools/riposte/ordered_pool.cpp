#include "riposte/ordered_pool.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace riposte::command {

namespace {

// Jobs a worker may run ahead of the oldest output not yet emitted, per thread.
constexpr std::size_t WINDOW_PER_THREAD = 4;

}  // namespace

bool RunInOrder(std::size_t count, unsigned threads,
                const std::function<JobOutput(std::size_t)>& job,
                const std::function<void(std::size_t, const JobOutput&)>& emit,
                const std::function<void(std::size_t)>& tick, std::chrono::milliseconds tickEvery) {
    // No more workers than jobs.
    threads =
        static_cast<unsigned>(std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(count, 1)));
    const std::size_t window = WINDOW_PER_THREAD * threads;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;     // the next job to start
    std::size_t emitted = 0;  // outputs handed to emit
    bool failed = false;
    std::map<std::size_t, JobOutput> ready;

    const auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return failed || next >= count || next < emitted + window; });
            if (failed || next >= count) return;
            const std::size_t index = next++;
            lock.unlock();
            JobOutput output = job(index);
            lock.lock();
            if (!output.ok) failed = true;
            ready.emplace(index, std::move(output));
            changed.notify_all();
        }
    };
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back(work);

    // Every job below `next` has started and will end, and no job starts after a failure, so
    // the oldest output not yet emitted always comes.
    bool ok = true;
    std::unique_lock lock(mutex);
    while (ok && emitted < count) {
        if (!changed.wait_for(lock, tickEvery, [&] { return ready.contains(emitted); })) {
            lock.unlock();
            tick(emitted);
            lock.lock();
            continue;
        }
        const auto found = ready.find(emitted);
        const JobOutput output = std::move(found->second);
        ready.erase(found);
        lock.unlock();
        emit(emitted, output);
        tick(emitted + 1);
        lock.lock();
        ++emitted;
        ok = output.ok;
        changed.notify_all();
    }
    lock.unlock();
    return ok;
}

}  // namespace riposte::command
