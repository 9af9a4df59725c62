/*
 * Checks the buffer between key presses and the attack states that use them. Charge and execute
 * are separate channels; a press waits in its channel until it is consumed, replaced, cancelled or
 * older than the window. Consuming records the key and the frame, and for an execute also works
 * out how long the charge was held. The tests move the clock by FRAME_SECONDS, two of which make
 * up the half-second window, or by a step of their own.
 */
#include "melee/stance/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "melee/melee_fixture.h"

namespace riposte::melee::test {
namespace {

class InputTest : public MeleeFixture {
protected:
    // Reads the execute channel the way an attack state does: only a press in queue is consumed.
    bool ReadExecute() {
        float chargeDuration = 0.0f;
        // The queue check must come first: it turns away a press that has outlived the window
        // before anything tries to consume it.
        return m_Input.HasExecuteInQueue() && m_Input.ConsumeExecute(chargeDuration);
    }
};

TEST_F(InputTest, PressStaysInQueueUpToTheWindowInclusive) {
    EXPECT_EQ(m_Input.BufferWindow(), Input::BUFFER_WINDOW);
    EXPECT_EQ(Input::BUFFER_WINDOW, 0.5f);
    Step();
    m_Input.InputExecute(MeleeKey::B);
    EXPECT_TRUE(m_Input.HasExecuteInQueue());
    EXPECT_FALSE(m_Input.HasChargeInQueue());

    Step(2);  // exactly the window later
    EXPECT_TRUE(m_Input.HasExecuteInQueue());
    Step();
    EXPECT_FALSE(m_Input.HasExecuteInQueue());
}

TEST_F(InputTest, PressOlderThanTheWindowIsNeverConsumedAndALaterPressReplacesIt) {
    m_Input.InputExecute(MeleeKey::B);
    Step(3, 0.2f);  // 0.6 s later

    EXPECT_FALSE(ReadExecute());
    // No press was consumed, so there is no active frame; -1 marks that.
    EXPECT_EQ(m_Input.ExecuteActiveFrame(), -1);

    m_Input.InputExecute(MeleeKey::C);
    EXPECT_TRUE(ReadExecute());
    EXPECT_EQ(m_Input.ExecuteKey(), MeleeKey::C);
    EXPECT_FALSE(ReadExecute());
}

TEST_F(InputTest, ZeroWindowKeepsAPressOnlyWhileTheClockReadsItsTime) {
    // Set on the stance and read back from the input, which has to follow the stance's setting.
    m_Stance.SetBufferWindow(0.0f);
    EXPECT_EQ(m_Input.BufferWindow(), 0.0f);
    Step();
    m_Input.InputCharge(MeleeKey::D);
    EXPECT_TRUE(m_Input.HasChargeInQueue());

    // One millisecond is enough: with a zero window the press lasts only as long as the clock has
    // not moved.
    Step(1, 0.001f);
    EXPECT_FALSE(m_Input.HasChargeInQueue());
}

TEST_F(InputTest, NewPressReplacesThePendingOneAndTimesThePresses) {
    Step();
    m_Input.InputExecute(MeleeKey::A);
    // The first press after creation is now + 1 after the "previous" one.
    EXPECT_EQ(m_Input.TimeBetweenExecutions(), Now() + 1.0f);
    Step();
    m_Input.InputExecute(MeleeKey::B);
    EXPECT_EQ(m_Input.TimeBetweenExecutions(), FRAME_SECONDS);

    float chargeDuration = 0.0f;
    EXPECT_TRUE(m_Input.ConsumeExecute(chargeDuration));
    // The channel holds a single press, so B has overwritten A and the second consume finds
    // nothing; it then reports a charge duration of -1.
    EXPECT_EQ(m_Input.ExecuteKey(), MeleeKey::B);
    EXPECT_EQ(m_Input.ExecuteActiveFrame(), Frame());
    EXPECT_FALSE(m_Input.ConsumeExecute(chargeDuration));
    EXPECT_EQ(chargeDuration, -1.0f);
}

TEST_F(InputTest, ChargeDurationIsTheTimeSinceTheChargeWasConsumed) {
    Step();
    m_Input.InputCharge(MeleeKey::A);
    // Two frames are exactly the window, the longest a press can wait and still be consumed.
    Step(2);
    EXPECT_TRUE(m_Input.ConsumeCharge());
    EXPECT_EQ(m_Input.ChargeKey(), MeleeKey::A);
    EXPECT_EQ(m_Input.ChargeActiveFrame(), Frame());
    Step(3);
    m_Input.InputExecute(MeleeKey::A);

    float chargeDuration = 0.0f;
    EXPECT_TRUE(m_Input.ConsumeExecute(chargeDuration));
    // Three frames, not five: the two the charge spent waiting in the buffer do not count towards
    // its duration.
    EXPECT_EQ(chargeDuration, 3 * FRAME_SECONDS);
}

TEST_F(InputTest, WithoutAChargeConsumptionTheChargeDurationIsNowPlusOne) {
    Step(2);
    m_Input.InputExecute(MeleeKey::E);
    float chargeDuration = 0.0f;
    EXPECT_TRUE(m_Input.ConsumeExecute(chargeDuration));
    // Without a consumed charge the reference time is -1, so the duration comes out as now + 1 and
    // grows with the clock.
    EXPECT_EQ(chargeDuration, Now() + 1.0f);
}

TEST_F(InputTest, CancelEmptiesBothChannelsButKeepsConsumedKeysFramesAndPressTiming) {
    Step();
    m_Input.InputCharge(MeleeKey::C);
    EXPECT_TRUE(m_Input.ConsumeCharge());
    const std::int64_t chargeFrame = Frame();
    // Leaves D pending behind the consumed C, so the checks after the cancel can tell a dropped
    // press from a remembered key.
    m_Input.InputCharge(MeleeKey::D);
    m_Input.InputExecute(MeleeKey::A);
    Step();
    // One frame after A, which sets the time between presses that the cancel must leave readable.
    m_Input.InputExecute(MeleeKey::B);

    m_Input.Cancel();
    EXPECT_FALSE(m_Input.HasChargeInQueue());
    EXPECT_FALSE(m_Input.HasExecuteInQueue());
    EXPECT_EQ(m_Input.ChargeKey(), MeleeKey::C);
    EXPECT_EQ(m_Input.ChargeActiveFrame(), chargeFrame);
    EXPECT_EQ(m_Input.TimeBetweenExecutions(), FRAME_SECONDS);
    float chargeDuration = 0.0f;
    EXPECT_FALSE(m_Input.ConsumeCharge());
    EXPECT_FALSE(m_Input.ConsumeExecute(chargeDuration));

    // After a cancel the next press counts as a first one, and no charge was consumed.
    Step();
    m_Input.InputExecute(MeleeKey::F);
    EXPECT_EQ(m_Input.TimeBetweenExecutions(), Now() + 1.0f);
    EXPECT_TRUE(m_Input.ConsumeExecute(chargeDuration));
    EXPECT_EQ(chargeDuration, Now() + 1.0f);
}

TEST_F(InputTest, PressesAndConsumptionsRaiseTheirEvents) {
    std::vector<std::string> log;
    // Makes a listener that logs its label and the key's letter, for instance "press charge B". It
    // relies on the keys being numbered in order from A at 0.
    const auto record = [&log](const char* what) {
        return [&log, what](MeleeKey key) {
            log.push_back(std::string(what) + " " + static_cast<char>('A' + static_cast<int>(key)));
        };
    };
    m_Input.EventInputCharge().Subscribe(this, record("press charge"));
    m_Input.EventInputExecute().Subscribe(this, record("press execute"));
    m_Input.EventUseCharge().Subscribe(this, record("use charge"));
    m_Input.EventUseExecute().Subscribe(this, record("use execute"));
    // Despite their names, the stance's events fire when a press is used and not when it is made,
    // as the order of the log shows.
    m_Stance.EventInputCharge().Subscribe(this, record("stance charge"));
    m_Stance.EventInputExecute().Subscribe(this, record("stance execute"));

    float chargeDuration = 0.0f;
    // Consuming from an empty channel must fail without raising an event.
    EXPECT_FALSE(m_Input.ConsumeCharge());
    EXPECT_FALSE(m_Input.ConsumeExecute(chargeDuration));
    EXPECT_TRUE(log.empty());

    m_Input.InputCharge(MeleeKey::B);
    m_Input.InputExecute(MeleeKey::G);
    EXPECT_TRUE(m_Input.ConsumeCharge());
    EXPECT_TRUE(m_Input.ConsumeExecute(chargeDuration));
    // The stance subscribed when it was enabled, before this test's listener.
    EXPECT_EQ(log, (std::vector<std::string>{"press charge B", "press execute G", "stance charge B",
                                             "use charge B", "stance execute G", "use execute G"}));
}

}  // namespace
}  // namespace riposte::melee::test
