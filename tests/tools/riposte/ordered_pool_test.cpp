/*
 * Drives RunInOrder with jobs that end out of order and checks that their outputs still reach the
 * emit callback in index order, and that a failed job ends the run. The callbacks record into
 * plain locals without a lock, and the assertions read those once the call has returned.
 */
#include "riposte/ordered_pool.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace riposte::command {
namespace {

// Jobs that end out of order: the later the index, the sooner it ends within each group of 4.
JobOutput Staggered(std::size_t index) {
    // The remainder is 0 to 3, so the unsigned subtraction can't wrap: index 4 sleeps 3 ms, index
    // 7 not at all.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 - index % 4));
    return {true, std::to_string(index), index % 2};
}

TEST(RunInOrder, EmitsEveryOutputInIndexOrderOnAnyThreadCount) {
    for (const unsigned threads : {1u, 4u}) {
        std::vector<std::string> emitted;
        std::size_t ticks = 0;
        const bool ok = RunInOrder(
            21, threads, Staggered,
            [&](std::size_t index, const JobOutput& output) {
                // The count emitted so far is the next index due, so a skipped, repeated or
                // swapped output fails here.
                EXPECT_EQ(index, emitted.size());
                emitted.push_back(output.text);
            },
            [&](std::size_t) { ++ticks; }, std::chrono::milliseconds(1));
        EXPECT_TRUE(ok);
        ASSERT_EQ(emitted.size(), 21u) << threads;
        for (std::size_t i = 0; i < emitted.size(); ++i)
            EXPECT_EQ(emitted[i], std::to_string(i));
        EXPECT_GE(ticks, 21u);
    }
}

TEST(RunInOrder, StopsAtTheFirstFailureAfterEmittingEverythingBeforeIt) {
    std::vector<std::size_t> emitted;
    const bool ok = RunInOrder(
        1000, 4,
        [](std::size_t index) {
            return index == 9 ? JobOutput{false, "broken"} : Staggered(index);
        },
        [&](std::size_t index, const JobOutput& output) {
            emitted.push_back(index);
            EXPECT_EQ(output.ok, index != 9);
        },
        [](std::size_t) {}, std::chrono::milliseconds(1));
    EXPECT_FALSE(ok);
    // Indices 0 to 9 make ten: the failing output is emitted too.
    ASSERT_EQ(emitted.size(), 10u);
    EXPECT_EQ(emitted.back(), 9u);
}

}  // namespace
}  // namespace riposte::command
