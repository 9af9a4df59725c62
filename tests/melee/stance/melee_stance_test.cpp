/*
 * Presses go into a stance and are read back from the input buffer behind it, so the tests see
 * both what the stance forwards and what it raises again. Recorded keys are looked at after the
 * press has been consumed from m_Input. Enabling, disabling and losing the character decide
 * whether a press gets through. The parameterised suite at the end runs one body over three ways
 * of emptying the buffer.
 */
#include "melee/stance/melee_stance.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "melee/melee_fixture.h"
#include "platform/runtime/math/string_hash.h"

namespace riposte::melee::test {
namespace {

class MeleeStanceTest : public MeleeFixture {
protected:
    // Drops both the result and the charge duration, so a call with nothing queued goes unnoticed;
    // callers check the effects, such as ExecuteKey.
    void Consume() {
        float chargeDuration = 0.0f;
        (void)m_Input.ConsumeExecute(chargeDuration);
    }
};

TEST_F(MeleeStanceTest, IdIsTheHashOfMelee) {
    EXPECT_EQ(MeleeStance::ID, std::bit_cast<std::int32_t>(runtime::StringHash("Melee")));
    EXPECT_EQ(m_Stance.Id(), MeleeStance::ID);
    EXPECT_EQ(m_Stance.Character(), &m_Character);
    EXPECT_TRUE(m_Stance.IsEnabled());
}

TEST_F(MeleeStanceTest, ForwardsPressesAndTheBufferWindow) {
    m_Stance.InputCharge(MeleeKey::H);
    m_Stance.InputExecute(MeleeKey::E);
    EXPECT_TRUE(m_Input.HasChargeInQueue());
    EXPECT_TRUE(m_Input.ConsumeCharge());
    EXPECT_EQ(m_Input.ChargeKey(), MeleeKey::H);
    float chargeDuration = 0.0f;
    EXPECT_TRUE(m_Input.ConsumeExecute(chargeDuration));
    EXPECT_EQ(m_Input.ExecuteKey(), MeleeKey::E);

    // Written through one object and read through the other, in both directions, so a separate
    // copy held by the stance would fail.
    m_Stance.SetBufferWindow(1.25f);
    EXPECT_EQ(m_Input.BufferWindow(), 1.25f);
    m_Input.SetBufferWindow(0.75f);
    EXPECT_EQ(m_Stance.BufferWindow(), 0.75f);
}

TEST_F(MeleeStanceTest, EnablingAgainChangesNothingWhileDisablingStopsTheEvents) {
    std::vector<MeleeKey> reRaised;
    m_Stance.EventInputExecute().Subscribe(this, [&](MeleeKey key) { reRaised.push_back(key); });

    m_Stance.InputExecute(MeleeKey::B);
    // The stance is already enabled here: the queued B must survive, and B recorded once shows
    // that no second subscription was made.
    m_Stance.OnEnable(m_Character);
    EXPECT_TRUE(m_Input.HasExecuteInQueue());
    Consume();
    EXPECT_EQ(reRaised, std::vector<MeleeKey>{MeleeKey::B});

    m_Stance.OnDisable(m_Character);
    EXPECT_FALSE(m_Stance.IsEnabled());
    // A disabled stance still passes the press to the buffer, so ExecuteKey becomes C while the
    // recorded list stays at B.
    m_Stance.InputExecute(MeleeKey::C);
    Consume();
    EXPECT_EQ(m_Input.ExecuteKey(), MeleeKey::C);
    EXPECT_EQ(reRaised, std::vector<MeleeKey>{MeleeKey::B});

    // A new enable empties the buffer and re-raises again.
    m_Stance.InputExecute(MeleeKey::D);
    m_Stance.OnEnable(m_Character);
    EXPECT_FALSE(m_Input.HasExecuteInQueue());
    m_Stance.InputExecute(MeleeKey::E);
    Consume();
    EXPECT_EQ(reRaised, (std::vector<MeleeKey>{MeleeKey::B, MeleeKey::E}));
}

TEST_F(MeleeStanceTest, WithoutACharacterPressesAreIgnored) {
    std::vector<MeleeKey> presses;
    MeleeStance unused;
    // Listens on the input itself, not on the stance's event, to show that the press is dropped
    // before it reaches the buffer.
    unused.GetInput().EventInputExecute().Subscribe(this,
                                                    [&](MeleeKey key) { presses.push_back(key); });
    unused.InputExecute(MeleeKey::A);
    EXPECT_FALSE(unused.GetInput().HasExecuteInQueue());
    EXPECT_TRUE(presses.empty());

    m_Stance.InputExecute(MeleeKey::A);
    // The press is queued before the character goes, so the empty queue below comes from the loss
    // of the character. The failed consume overwrites the duration with -1.
    m_World.Destroy(m_Object);
    EXPECT_EQ(m_Stance.Character(), nullptr);
    EXPECT_FALSE(m_Input.HasExecuteInQueue());
    float chargeDuration = 0.0f;
    EXPECT_FALSE(m_Input.ConsumeExecute(chargeDuration));
    EXPECT_EQ(chargeDuration, -1.0f);
}

// Each way the stance empties its buffer: pending presses are gone and both channels forget
// their times, so the next press counts as the first (now + 1) and a release has no charge.
struct EmptyingCase {
    const char* name;
    void (*act)(MeleeStance& stance, framework::CharacterHost& character);
};

class MeleeStanceEmptiesTheBufferTest : public MeleeStanceTest,
                                        public ::testing::WithParamInterface<EmptyingCase> {};

TEST_P(MeleeStanceEmptiesTheBufferTest, AndTheNextPressCountsAsTheFirst) {
    // The consumed charge leaves a remembered time and the two later presses stay pending, so the
    // act has both kinds of state to clear.
    m_Stance.InputCharge(MeleeKey::H);
    ASSERT_TRUE(m_Input.ConsumeCharge());
    Step();
    m_Stance.InputCharge(MeleeKey::H);
    m_Stance.InputExecute(MeleeKey::E);
    GetParam().act(m_Stance, m_Character);
    EXPECT_FALSE(m_Input.HasChargeInQueue());
    EXPECT_FALSE(m_Input.HasExecuteInQueue());

    Step();
    m_Stance.InputExecute(MeleeKey::E);
    // The sum matches a last time of -1: at 0.5 the gap is 0.5 + 1 = 1.5. Had the earlier charge
    // been remembered, the duration below would run from it instead.
    EXPECT_EQ(m_Input.TimeBetweenExecutions(), Now() + 1.0f);
    float chargeDuration = 0.0f;
    ASSERT_TRUE(m_Input.ConsumeExecute(chargeDuration));
    EXPECT_EQ(chargeDuration, Now() + 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MeleeStanceEmptiesTheBufferTest,
    ::testing::Values(
        EmptyingCase{"EnabledAgain",
                     [](MeleeStance& stance, framework::CharacterHost& character) {
                         // Disabling comes first because enabling an already enabled stance leaves
                         // the buffer as it is.
                         stance.OnDisable(character);
                         stance.OnEnable(character);
                     }},
        EmptyingCase{"CancelledOnIdle",
                     [](MeleeStance& stance, framework::CharacterHost&) { stance.TryToCancel(); }},
        EmptyingCase{"ForcedToCancel",
                     [](MeleeStance& stance, framework::CharacterHost&) { stance.ForceCancel(); }}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace riposte::melee::test
