/*
 * Tests a shield from its default numbers and written form to its part in a fight. Most cases
 * raise the guard, step the world to choose the time since raising, and strike. Evaluating a
 * strike decides the outcome and charges the defense pool, while OnDefend is a separate, later
 * call that runs the matching response and lowers the guard on a break. Guard, pool and shield are
 * shared through the fixture, and the frame length of a quarter second decides whether a strike
 * falls inside the parry window.
 */
#include "melee/shield/shield.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "melee/melee_types.h"
#include "melee/shield/shield_fixture.h"
#include "platform/framework/framework_types.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::melee::test {
namespace {

using framework::BlockOutcome;

// Members are gathered in written order and compared as a list, so renaming, adding or moving a
// serialized field fails here. The getters are read with empty args, which shows that the defaults
// need neither self nor target.
TEST(ShieldDefaultsTest, NumbersFieldOrderAndRegistration) {
    runtime::TypeRegistry types;
    framework::RegisterFrameworkTypes(types);
    RegisterMeleeTypes(types);
    Shield shield;
    shield.SetName("Buckler");
    EXPECT_EQ(shield.Priority(), 1);
    EXPECT_EQ(shield.Name(), "Buckler");
    EXPECT_EQ(shield.GetAngle({}), 180.0f);
    EXPECT_EQ(shield.GetParryTime({}), 0.25f);
    EXPECT_EQ(shield.GetDefense({}), 10.0f);
    EXPECT_EQ(shield.GetCooldown({}), 1.0f);
    EXPECT_EQ(shield.GetRecovery({}), 1.0f);

    const runtime::WriteResult written = runtime::WriteJson(shield, {&types, nullptr});
    ASSERT_TRUE(written) << written.message;
    std::vector<std::string> members;
    for (const auto& [key, value] : written.value.items())
        members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{
                           "m_Name", "m_Priority", "m_Angle", "m_ParryTime", "m_Defense",
                           "m_Cooldown", "m_Recovery", "m_State", "m_Layer", "m_Speed",
                           "m_TransitionIn", "m_TransitionOut", "m_Block", "m_Parry", "m_Break"}));
    EXPECT_EQ(written.value["m_Layer"], 7);
    EXPECT_EQ(written.value["m_Block"].size(), 3u);  // reaction, effect, instructions

    // Creating by the name "Shield" through the Asset base works only if the type was registered
    // under that name and base; the cast confirms the concrete class.
    EXPECT_NE(dynamic_cast<Shield*>(types.Create<runtime::Asset>("Shield").get()), nullptr);
}

using ShieldTest = ShieldFixture;

TEST_F(ShieldTest, AGuardThatIsDownDefendsNothing) {
    // The shield is asked directly and the guard was never raised. The result keeps a zero point
    // instead of the strike's POINT, and the pool stays at 10.
    const framework::ShieldResult result =
        m_Shield->CanDefend(m_Character, {&m_Attacker, &m_Object}, {FACE, POINT, 4.0f});
    EXPECT_EQ(result.type, BlockOutcome::None);
    EXPECT_FALSE(result.isBlocked);
    EXPECT_EQ(result.point, glm::vec3(0.0f));
    EXPECT_EQ(Guard().Defense(), 10.0f);
}

TEST_F(ShieldTest, TheArcReachesHalfItsWidthToEachSide) {
    struct Case {
        glm::vec3 direction;
        BlockOutcome expected;
    };
    // Directions are those in which the strike travels, so FACE (0, 0, -1) meets the front and (0,
    // 0, 1) arrives from behind. The default arc of 180 degrees reaches 90 to each side, with the
    // edge included.
    const Case cases[] = {
        {FACE, BlockOutcome::Block},
        {{1.0f, 0.0f, 0.0f}, BlockOutcome::Block},  // 90 degrees: exactly half the arc
        {{0.0f, 0.0f, 1.0f}, BlockOutcome::None},   // from behind
        {glm::vec3(0.0f), BlockOutcome::Block},     // no direction is within any arc
    };
    ASSERT_TRUE(Guard().Raise());
    // Two frames make 0.5 s, beyond the 0.25 s window, so strikes block instead of parrying. No
    // frame passes between the strikes, which is why each reports the same elapsed time.
    Step(2);  // past the parry window
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.direction.x << ", " << c.direction.z);
        const framework::ShieldResult result = Strike(c.direction, 1.0f);
        EXPECT_EQ(result.type, c.expected);
        if (c.expected != BlockOutcome::None) {
            EXPECT_TRUE(result.isBlocked);
            EXPECT_EQ(result.point, POINT);
            EXPECT_EQ(result.elapsedTime, 0.5f);
        }
    }
    // 10 - 3 x 1 = 7: the strike from behind is not defended and costs nothing.
    EXPECT_EQ(Guard().Defense(), 7.0f);  // each of the three blocks cost 1

    // An arc of 90 degrees reaches only 45 to each side, so the side strike at 90 that was blocked
    // above now gets through.
    m_Shield->SetAngle(framework::GetNumberConstant::Create(90.0));
    EXPECT_EQ(Strike({1.0f, 0.0f, 0.0f}, 1.0f).type, BlockOutcome::None);
}

TEST_F(ShieldTest, AParryWithinTheWindowCostsNothingAndABlockCostsThePower) {
    struct Case {
        float seconds;
        BlockOutcome expected;
        float defense;
    };
    // The window includes its end: 0.25 s still parries and leaves 10 points, while 0.3 s blocks
    // and leaves 10 - 4 = 6.
    const Case cases[] = {{0.2f, BlockOutcome::Parry, 10.0f},
                          {0.25f, BlockOutcome::Parry, 10.0f},
                          {0.3f, BlockOutcome::Block, 6.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // Lowering before raising restarts the elapsed time, and refilling the pool keeps one
        // case's cost out of the next.
        Guard().Lower();
        Guard().SetDefense(10.0f);
        ASSERT_TRUE(Guard().Raise());
        // A single frame of the case's own length replaces the fixture's quarter second, which
        // could not land on 0.2 or 0.3.
        Step(1, c.seconds);
        const framework::ShieldResult result = Strike(FACE, 4.0f);
        EXPECT_EQ(result.type, c.expected);
        EXPECT_TRUE(result.isBlocked);
        EXPECT_FLOAT_EQ(result.elapsedTime, c.seconds);
        EXPECT_EQ(Guard().Defense(), c.defense);
    }
}

TEST_F(ShieldTest, BlocksDrainThePoolUntilABreakLowersTheGuard) {
    ASSERT_TRUE(Guard().Raise());
    Step(2);
    const framework::ShieldResult first = Strike(FACE, 4.0f);
    EXPECT_EQ(first.type, BlockOutcome::Block);
    EXPECT_EQ(Guard().Defense(), 6.0f);
    EXPECT_EQ(Strike(FACE, 4.0f).type, BlockOutcome::Block);
    EXPECT_EQ(Guard().Defense(), 2.0f);

    // Only 2 points are left against a power of 4, so the strike breaks the guard and the pool
    // stops at 0 instead of going negative.
    const framework::ShieldResult broken = Strike(FACE, 4.0f);
    EXPECT_EQ(broken.type, BlockOutcome::Break);
    EXPECT_FALSE(broken.isBlocked);
    EXPECT_EQ(broken.point, POINT);
    EXPECT_EQ(Guard().Defense(), 0.0f);
    // Evaluating alone does not lower the guard, even on a break; that happens in OnDefend below.
    EXPECT_TRUE(Guard().IsRaised());

    m_Shield->OnDefend(DefenderArgs(), broken, {FACE, 4.0f});
    EXPECT_FALSE(Guard().IsRaised());
    EXPECT_EQ(Strike(FACE, 4.0f).type, BlockOutcome::None);
}

TEST_F(ShieldTest, AParryTheSkillCannotHaveIsABreakThatStillHeld) {
    ASSERT_TRUE(Guard().Raise());
    Step();
    // One frame is 0.25 s, still inside the window, but the strike disallows parries. The outcome
    // is a break with isBlocked true and no points spent, unlike a break from an empty pool, where
    // isBlocked is false.
    const framework::ShieldResult result = Strike(FACE, 4.0f, false);
    EXPECT_EQ(result.type, BlockOutcome::Break);
    EXPECT_TRUE(result.isBlocked);
    EXPECT_EQ(Guard().Defense(), 10.0f);
    m_Shield->OnDefend(DefenderArgs(), result, {FACE, 4.0f});
    EXPECT_FALSE(Guard().IsRaised());
}

TEST_F(ShieldTest, PointsFreezeForTheCooldownThenRegenerateUpToTheMaximum) {
    ASSERT_TRUE(Guard().Raise());
    Step(2);
    ASSERT_EQ(Strike(FACE, 4.0f).type, BlockOutcome::Block);
    Step(3);  // 0.75 s of the 1 s cooldown
    EXPECT_EQ(Guard().Defense(), 6.0f);
    // The frame that reaches 1 s already regenerates, so three frames count: 6 + 3 x 0.25 = 6.75.
    Step(3);  // the cooldown is over at 1 s; then 1 point per second
    EXPECT_EQ(Guard().Defense(), 6.75f);
    // Twenty frames would add 5 points and pass 10; the maximum caps the pool.
    Step(20);
    EXPECT_EQ(Guard().Defense(), 10.0f);
}

TEST_F(ShieldTest, EachOutcomeRunsItsOwnResponse) {
    m_Shield->Block().Instructions().Add(std::make_unique<testing::RecordingInstruction>("block"));
    m_Shield->Parry().Instructions().Add(std::make_unique<testing::RecordingInstruction>("parry"));
    m_Shield->Break().Instructions().Add(std::make_unique<testing::RecordingInstruction>("break"));
    ASSERT_TRUE(Guard().Raise());
    // Break is left out of the loop because it lowers the guard, which the loop expects to stay
    // raised.
    const BlockOutcome outcomes[] = {BlockOutcome::Block, BlockOutcome::Parry};
    for (BlockOutcome outcome : outcomes) {
        m_Shield->OnDefend(DefenderArgs(), {true, POINT, 0.0f, outcome}, {});
        EXPECT_TRUE(Guard().IsRaised());
    }
    m_Shield->OnDefend(DefenderArgs(), {false, POINT, 0.0f, BlockOutcome::Break}, {});
    EXPECT_FALSE(Guard().IsRaised());
    // Comparing the whole journal shows both the order and that no outcome ran another's response.
    EXPECT_EQ(m_Journal.Labels(), (std::vector<std::string>{"block", "block done", "parry",
                                                            "parry done", "break", "break done"}));
}

TEST_F(ShieldTest, OnDefendRefusesWhatIsNotADefence) {
    m_Shield->Break().Instructions().Add(std::make_unique<testing::RecordingInstruction>("break"));
    ASSERT_TRUE(Guard().Raise());
    // A default result has the outcome None, which is no defence to respond to.
    EXPECT_THROW(m_Shield->OnDefend(DefenderArgs(), {}, {}), runtime::ArgumentError);
    framework::ShieldResult stray;
    stray.type = static_cast<BlockOutcome>(4);
    EXPECT_THROW(m_Shield->OnDefend(DefenderArgs(), stray, {}), runtime::ArgumentOutOfRangeError);
    // Both calls throw before any effect: no response has run and the guard is still up.
    EXPECT_TRUE(m_Journal.Labels().empty());
    EXPECT_TRUE(Guard().IsRaised());
}

TEST_F(ShieldTest, TheGuardPosePlaysOnItsLayerWhileRaised) {
    // The speed is set before raising, and the play's config below carries it; the transitions are
    // the shield's defaults.
    m_Shield->SetSpeed(framework::GetNumberConstant::Create(2.0));
    ASSERT_TRUE(Guard().Raise());
    const framework::StateLayerPlay* play = m_Character.GetStateLayers().Find(7);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->State().Clip(), m_Pose);
    EXPECT_EQ(play->Mode(), framework::BlendMode::Blend);
    EXPECT_EQ(play->Config().DelayIn(), 0.0f);
    EXPECT_EQ(play->Config().Speed(), 2.0f);
    EXPECT_EQ(play->Config().Weight(), 1.0f);
    EXPECT_EQ(play->Config().TransitionIn(), 0.1f);
    EXPECT_EQ(play->Config().TransitionOut(), 0.25f);
    EXPECT_FALSE(play->IsStopping());

    Guard().Lower();
    play = m_Character.GetStateLayers().Find(7);
    // Lowering does not drop the play at once: it remains on the layer, stopping without delay and
    // fading out over 0.25 s.
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->IsStopping());
    EXPECT_EQ(play->StopDelay(), 0.0f);
    EXPECT_EQ(play->StopTransitionOut(), 0.25f);
}

}  // namespace
}  // namespace riposte::melee::test
