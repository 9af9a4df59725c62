#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace riposte::command {

// What a job made: its text, or the message of its failure, and a class of the output for
// the caller's tallies (simulate's: the winner).
struct JobOutput {
    bool ok = true;
    std::string text;
    std::size_t group = 0;
};

// Runs job(i) for every i in [0, count) on `threads` worker threads (at least one, at most
// one per job) and hands each output to `emit(i, output)` on the calling thread, in index
// order, whatever order the jobs finish in. Workers run at most a window of jobs ahead of the
// oldest output not yet emitted, so memory stays bounded however many jobs there are.
// `tick(emitted)` is called on the calling thread after each emit and at least every
// `tickEvery` while waiting. Jobs must share no mutable state and must not throw. The first
// failed output is emitted like any other and no job starts after it; returns false when a
// job failed.
bool RunInOrder(std::size_t count, unsigned threads,
                const std::function<JobOutput(std::size_t)>& job,
                const std::function<void(std::size_t, const JobOutput&)>& emit,
                const std::function<void(std::size_t)>& tick, std::chrono::milliseconds tickEvery);

}  // namespace riposte::command
