/*
 * Tests how a character's guard picks its shield, goes up and down, spends and regenerates defence
 * points and judges strikes. Tests equip weapons that lend fake shields, which makes Combat choose
 * the guard's shield; then they call Raise, Lower, SetDefense or Evaluate and read back the
 * guard's state. The fake shields write to one shared journal, which proves the order and number
 * of calls. Time moves only through Step, in frames of 0.25 s, so expected times and points are
 * exact.
 */
#include "platform/framework/combat/guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/combat/fake_shield.h"
#include "platform/framework/characters/character_host.h"
#include "platform/runtime/core/errors.h"
#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

using Journal = std::vector<std::string>;

class GuardTest : public riposte::testing::CharacterFixture {
protected:
    // Returned as the concrete type, so a test can still set `defense` or `next` before the shield
    // is handed over as const.
    std::shared_ptr<riposte::testing::FakeShield> MakeShield(std::string name, int priority) {
        return std::make_shared<riposte::testing::FakeShield>(m_Journal, std::move(name), priority);
    }
    // Equips a weapon lending `shield` (none allowed) and returns it for unequipping.
    std::shared_ptr<Weapon> EquipWith(std::string id, std::shared_ptr<const IShield> shield) {
        auto weapon =
            std::make_shared<riposte::testing::ShieldWeapon>(std::move(id), std::move(shield));
        (void)m_Combat.Equip(weapon);
        // Unequip takes the weapon itself, so a test that unequips must keep this pointer.
        return weapon;
    }
    std::string ShieldName() const {
        return m_Guard.Shield() != nullptr ? m_Guard.Shield()->Name() : "none";
    }

    // Shared by the shields a test makes, so calls to different shields appear in one sequence.
    Journal m_Journal;
    Combat& m_Combat = m_Character.GetCombat();
    // Reads m_Combat, so it must stay declared after it: members are initialised in order of
    // declaration.
    Guard& m_Guard = m_Combat.GetGuard();
};

TEST_F(GuardTest, RaiseNeedsAShieldAndAFreeCharacterAndTakesTheCharactersClock) {
    EXPECT_FALSE(m_Guard.Raise());  // no shield
    EquipWith("buckler", MakeShield("buckler", 1));
    m_World.GetTime().SetTimeScale(0.5f);
    Step(4);  // 0.5 s of game time, 1 s of real time

    m_Character.SetBusy();
    EXPECT_FALSE(m_Guard.Raise());
    // -1 means never raised: a refused Raise records no time.
    EXPECT_EQ(m_Guard.RaiseTime(), -1.0);
    m_Character.SetAvailable();
    EXPECT_TRUE(m_Guard.Raise());
    EXPECT_FALSE(m_Guard.Raise());  // already guarding
    EXPECT_TRUE(m_Guard.IsRaised());
    // Four frames of 0.25 s at half speed give 0.5 s on the game clock.
    EXPECT_EQ(m_Guard.RaiseTime(), 0.5);

    m_Guard.Lower();
    m_Guard.Lower();  // already down: the pose is not stopped twice
    EXPECT_FALSE(m_Guard.IsRaised());
    m_Character.SetTimeMode(runtime::TimeMode::Unscaled);
    EXPECT_TRUE(m_Guard.Raise());
    // No frame has passed since the first raise; only the clock has changed, so the same moment
    // now reads 1.0.
    EXPECT_EQ(m_Guard.RaiseTime(), 1.0);
    // Two successful raises and one real lowering: refused raises and the second Lower leave no
    // entry.
    EXPECT_EQ(m_Journal, (Journal{"buckler.raise", "buckler.lower", "buckler.raise"}));
}

TEST_F(GuardTest, TheHighestPriorityShieldGuardsAndIsChosenAgainOnEveryEquipAndUnequip) {
    const auto low = EquipWith("low", MakeShield("low", 1));
    EXPECT_EQ(ShieldName(), "low");
    const auto first = EquipWith("first", MakeShield("first", 3));
    const auto second = EquipWith("second", MakeShield("second", 3));
    // Stays equipped to the end, so the last check proves that it is passed over even with no
    // rival left.
    EquipWith("negative", MakeShield("negative", -1));
    EquipWith("bare", nullptr);
    EXPECT_EQ(ShieldName(), "first");  // the first of equal priorities

    (void)m_Combat.Unequip(*first);
    // Left are priorities 3, 1 and -1 and a weapon without a shield, so the other 3 wins.
    EXPECT_EQ(ShieldName(), "second");
    (void)m_Combat.Unequip(*second);
    EXPECT_EQ(ShieldName(), "low");
    (void)m_Combat.Unequip(*low);
    EXPECT_EQ(ShieldName(), "none");  // a negative priority never guards
    EXPECT_FALSE(m_Guard.Raise());
}

TEST_F(GuardTest, TheGuardIsLoweredWhenItsShieldChangesAndOnEveryUnequip) {
    const auto low = EquipWith("low", MakeShield("low", 1));
    ASSERT_TRUE(m_Guard.Raise());
    // Priority 2 beats 1, so the guard changes shields and comes down; the new shield has to be
    // raised again.
    const auto high = EquipWith("high", MakeShield("high", 2));
    EXPECT_FALSE(m_Guard.IsRaised());

    ASSERT_TRUE(m_Guard.Raise());
    const auto bare = EquipWith("bare", nullptr);
    EXPECT_TRUE(m_Guard.IsRaised());  // same shield: the guard stays up
    (void)m_Combat.Unequip(*bare);
    // The shield "high" is still equipped here, yet removing an unrelated weapon lowers the guard.
    EXPECT_FALSE(m_Guard.IsRaised());
    // The lowering goes to the shield that was raised: "low.lower" comes from the old shield, not
    // from the one replacing it.
    EXPECT_EQ(m_Journal, (Journal{"low.raise", "low.lower", "high.raise", "high.lower"}));
}

TEST_F(GuardTest, ANewShieldStartsWithAFullPoolAndNoShieldEmptiesIt) {
    auto shield = MakeShield("tower", 1);
    // Set before equipping, because the pool is filled from this value when the shield is taken
    // up.
    shield->defense = 12.0f;
    EXPECT_EQ(m_Guard.MaxDefense(), 0.0f);
    const auto tower = EquipWith("tower", shield);
    EXPECT_EQ(m_Guard.MaxDefense(), 12.0f);
    EXPECT_EQ(m_Guard.Defense(), 12.0f);

    (void)m_Combat.Unequip(*tower);
    EXPECT_EQ(m_Guard.MaxDefense(), 0.0f);
    EXPECT_EQ(m_Guard.Defense(), 0.0f);
}

TEST_F(GuardTest, TheSetterKeepsThePointsInRangeAndAnnouncesOnlyChanges) {
    EquipWith("buckler", MakeShield("buckler", 1));
    std::vector<float> changes;
    // Subscribed after equipping, so filling the pool for the new shield cannot add to the list.
    m_Guard.EventDefenseChange().Subscribe(this, [&](float value) { changes.push_back(value); });

    m_Guard.SetDefense(15.0f);  // clamped to the full pool it already has
    m_Guard.SetDefense(-3.0f);
    m_Guard.SetDefense(0.0f);
    m_Guard.SetDefense(2.5f);
    m_Guard.SetDefense(std::nanf(""));
    // From a full pool of 10: 15 clamps to 10 (no change), -3 to 0 (announced), 0 is no change,
    // 2.5 is announced, and NaN counts as 0 (announced).
    EXPECT_EQ(changes, (std::vector<float>{0.0f, 2.5f, 0.0f}));
    EXPECT_EQ(m_Guard.Defense(), 0.0f);
}

// Frames of 0.25 s; the shield regenerates 2 points per second after a 1 s cooldown.
TEST_F(GuardTest, PointsStayFrozenForTheCooldownAfterAStrikeThenRegenerateUpToTheMaximum) {
    auto shield = MakeShield("buckler", 1);
    shield->next = {};  // the guard is down: the strike is not defended but still counts
    EquipWith("buckler", shield);
    m_Guard.SetDefense(7.0f);
    Step();
    // One frame adds 0.25 s × 2 points per second = 0.5.
    EXPECT_EQ(m_Guard.Defense(), 7.5f);  // no strike yet: regenerating

    (void)m_Guard.Evaluate({}, {}, true, true);
    std::vector<float> perFrame;
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        perFrame.push_back(m_Guard.Defense());
    }
    // The strike freezes the points at 7.5 for three frames. The fourth completes the 1 s cooldown
    // and already regenerates, giving 8.0; 0.5 per frame then reaches 10 in the eighth frame,
    // where the maximum holds it.
    EXPECT_EQ(perFrame,
              (std::vector<float>{7.5f, 7.5f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f, 10.0f, 10.0f}));
}

TEST_F(GuardTest, ThePoolRegeneratesWithTheCharactersOwnFrameTime) {
    EquipWith("buckler", MakeShield("buckler", 1));
    m_Guard.SetDefense(1.0f);
    m_World.GetTime().SetTimeScale(0.0f);  // game time stands still
    Step();
    // Frame time is 0 at this scale, so nothing is added; on the unscaled clock the same step adds
    // 0.25 × 2 = 0.5.
    EXPECT_EQ(m_Guard.Defense(), 1.0f);
    m_Character.SetTimeMode(runtime::TimeMode::Unscaled);
    Step();
    EXPECT_EQ(m_Guard.Defense(), 1.5f);
}

// One row: the outcome the shield answers, what the defender is allowed to do, and the outcome
// Evaluate must report.
struct EvaluationCase {
    BlockOutcome given;
    bool canBlock;
    bool canParry;
    BlockOutcome final;
};

class GuardEvaluationTest : public GuardTest,
                            public ::testing::WithParamInterface<EvaluationCase> {};

TEST_P(GuardEvaluationTest, TheOutcomeTheSkillCannotHaveBecomesABreak) {
    const EvaluationCase& c = GetParam();
    auto shield = MakeShield("buckler", 1);
    // isBlocked is true in every row, even for None, to show that Evaluate rewrites the type
    // alone.
    shield->next = {true, {1.0f, 2.0f, 3.0f}, 0.5f, c.given};
    EquipWith("buckler", shield);
    EXPECT_EQ(m_Guard.LastBlockTime(), Guard::NO_TIME);
    EXPECT_EQ(m_Guard.LastParryTime(), Guard::NO_TIME);
    EXPECT_EQ(m_Guard.LastBreakTime(), Guard::NO_TIME);
    // Moves the clock to 0.5 s, so a recorded time cannot be mistaken for the start of the world.
    Step(2);

    runtime::SceneObject& attacker = m_World.CreateObject("attacker");
    const Guard::Evaluation evaluation =
        m_Guard.Evaluate({}, ScriptArgs(&attacker, &m_Object), c.canBlock, c.canParry);
    // The shield sees the arguments unchanged, with the attacker as self, and is asked exactly
    // once.
    EXPECT_EQ(m_Journal, (Journal{"buckler.defend(attacker)"}));
    EXPECT_EQ(evaluation.result.type, c.final);
    EXPECT_TRUE(evaluation.result.isBlocked);  // kept as the shield gave it
    EXPECT_EQ(evaluation.result.point, glm::vec3(1.0f, 2.0f, 3.0f));
    // The outcome None reports no shield, although one was asked and isBlocked is true.
    EXPECT_EQ(evaluation.shield, c.final == BlockOutcome::None ? nullptr : shield);
    // Only the final outcome is stamped: a parry turned into a break sets the break time to 0.5
    // and leaves the parry time at NO_TIME.
    const auto timeOf = [&](BlockOutcome outcome) {
        return c.final == outcome ? 0.5 : Guard::NO_TIME;
    };
    EXPECT_EQ(m_Guard.LastBlockTime(), timeOf(BlockOutcome::Block));
    EXPECT_EQ(m_Guard.LastParryTime(), timeOf(BlockOutcome::Parry));
    EXPECT_EQ(m_Guard.LastBreakTime(), timeOf(BlockOutcome::Break));
}

// Block and Parry each appear allowed and forbidden. Break stays a break with both allowed, and
// None stays None with both forbidden, so a strike that was not defended does not turn into a
// break.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, GuardEvaluationTest,
    ::testing::Values(EvaluationCase{BlockOutcome::Block, true, false, BlockOutcome::Block},
                      EvaluationCase{BlockOutcome::Block, false, true, BlockOutcome::Break},
                      EvaluationCase{BlockOutcome::Parry, false, true, BlockOutcome::Parry},
                      EvaluationCase{BlockOutcome::Parry, true, false, BlockOutcome::Break},
                      EvaluationCase{BlockOutcome::Break, true, true, BlockOutcome::Break},
                      EvaluationCase{BlockOutcome::None, false, false, BlockOutcome::None}));

TEST_F(GuardTest, WithoutAShieldAStrikeGetsTheEmptyResult) {
    // The input carries a non-zero vector, so a zero point below shows that nothing of it reaches
    // the result.
    const Guard::Evaluation evaluation =
        m_Guard.Evaluate({{}, {4.0f, 0.0f, 0.0f}, 3.0f}, {}, false, false);
    EXPECT_EQ(evaluation.shield, nullptr);
    EXPECT_EQ(evaluation.result.type, BlockOutcome::None);
    EXPECT_FALSE(evaluation.result.isBlocked);
    EXPECT_EQ(evaluation.result.point, glm::vec3(0.0f));
}

TEST_F(GuardTest, AStrayOutcomeFromTheShieldIsOutOfRange) {
    auto shield = MakeShield("buckler", 1);
    // A value outside the four outcomes must raise an error instead of being passed on as a
    // result.
    shield->next.type = static_cast<BlockOutcome>(9);
    EquipWith("buckler", shield);
    EXPECT_THROW((void)m_Guard.Evaluate({}, {}, true, true), runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::framework
