/*
 * Checks where log messages go: they are kept as entries while no sink is set and handed to the
 * sink once there is one. Two tests make the sink itself misbehave, by writing to the log or by
 * throwing, and check that later messages are still routed to it.
 */
#include "platform/runtime/core/log.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace riposte::runtime {
namespace {

using Received = std::vector<std::pair<LogLevel, std::string>>;

// The sink holds a reference, so the vector has to outlive it. The text is copied because a
// string_view does not own its characters.
LogSink RecordInto(Received& received) {
    return [&received](LogLevel level, std::string_view message) {
        received.emplace_back(level, std::string(message));
    };
}

TEST(LogTest, WithoutASinkMessagesAreKeptInOrder) {
    Log log;
    log.Information("one");
    log.Error("two");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "one");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "two"));
    // Level and text have to match in the same entry.
    EXPECT_FALSE(log.Contains(LogLevel::Information, "two"));
}

TEST(LogTest, ASinkReceivesEachMessageWithItsLevelAndNothingIsKept) {
    Log log;
    Received received;
    log.SetSink(RecordInto(received));
    log.Information("Ad shown: Banner");
    log.Warning("ignored");
    log.Error("failed");
    EXPECT_EQ(received, (Received{{LogLevel::Information, "Ad shown: Banner"},
                                  {LogLevel::Warning, "ignored"},
                                  {LogLevel::Error, "failed"}}));
    EXPECT_TRUE(log.Entries().empty());
}

TEST(LogTest, AnEmptySinkRestoresTheDefault) {
    Log log;
    Received received;
    log.SetSink(RecordInto(received));
    log.Information("routed");
    // "routed" stays with the old sink and is not copied into the entries, so each side ends up
    // with one message.
    log.SetSink({});
    log.Information("kept");
    EXPECT_EQ(received.size(), 1u);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "kept");
}

TEST(LogTest, AMessageTheSinkWritesIsKeptNotSentBack) {
    Log log;
    int calls = 0;
    log.SetSink([&](LogLevel, std::string_view message) {
        ++calls;
        // Runs while the sink is being called; routing this message back would make the sink call
        // itself without end.
        log.Warning(std::string("echo of ") + std::string(message));
    });
    log.Information("first");
    log.Information("second");
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "echo of first"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "echo of second"));
}

TEST(LogTest, ASinkThatThrowsLeavesTheLogRoutingToIt) {
    Log log;
    int calls = 0;
    log.SetSink([&](LogLevel, std::string_view) {
        ++calls;
        throw std::runtime_error("sink failed");
    });
    EXPECT_THROW(log.Information("one"), std::runtime_error);
    // If the first throw left the log believing its sink was still running, "two" would be kept
    // and nothing thrown.
    EXPECT_THROW(log.Information("two"), std::runtime_error);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace riposte::runtime
