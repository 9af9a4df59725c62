/*
 * Tests the armor pool of Poise: Reset sets its maximum and current amount together, and Damage
 * subtracts from it and tells whether nothing is left. Table rows each hit a fresh pool once; the
 * plain tests chain calls on one pool, where an earlier loss or reset could show through.
 */
#include "platform/framework/combat/poise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace riposte::framework {
namespace {

// One hit on a fresh pool: starting armor, damage, armor left and the expected return value of
// Damage.
struct DamageCase {
    float armor;
    float damage;
    float left;
    bool broken;
};

class PoiseDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PoiseDamageTest, DamageTakesFromTheArmorAndReportsABreak) {
    const DamageCase& test = GetParam();
    Poise poise;
    poise.Reset(test.armor);
    EXPECT_EQ(poise.Damage(test.damage), test.broken);
    EXPECT_EQ(poise.Current(), test.left);
    EXPECT_EQ(poise.Maximum(), test.armor);
}

// Reaching exactly 0 already counts as broken, a hit of 4 on 1 stops at 0 rather than -3, and a
// pool without armor is broken even by 0 damage.
INSTANTIATE_TEST_SUITE_P(Cases, PoiseDamageTest,
                         ::testing::Values(DamageCase{3.0f, 1.0f, 2.0f, false},
                                           DamageCase{1.0f, 1.0f, 0.0f, true},
                                           DamageCase{1.0f, 4.0f, 0.0f, true},
                                           DamageCase{2.0f, -5.0f, 2.0f, false},  // never above max
                                           DamageCase{0.0f, 0.0f, 0.0f, true}));

// Bad amounts: damage never heals (a negative amount takes nothing), and NaN or infinite damage
// is ignored; a reset to NaN or infinity leaves no poise at all, never an unbreakable one.
INSTANTIATE_TEST_SUITE_P(BadAmounts, PoiseDamageTest,
                         ::testing::Values(DamageCase{3.0f, NAN, 3.0f, false},
                                           DamageCase{3.0f, INFINITY, 3.0f, false},
                                           DamageCase{3.0f, -INFINITY, 3.0f, false}));

TEST(Poise, NegativeDamageNeverHealsAndNonFiniteResetsLeaveNoPoise) {
    Poise poise;
    poise.Reset(4.0f);
    EXPECT_FALSE(poise.Damage(3.0f));
    EXPECT_FALSE(poise.Damage(-2.0f));
    // 4 - 3 = 1, and the hit of -2 leaves that 1 instead of raising it to 3.
    EXPECT_EQ(poise.Current(), 1.0f);
    for (const float bad : {INFINITY, -INFINITY, NAN}) {
        poise.Reset(bad);
        EXPECT_EQ(poise.Maximum(), 0.0f);
        EXPECT_TRUE(poise.Damage(1.0f));
    }
}

TEST(Poise, StartsEmptyAndResetRefillsIt) {
    Poise poise;
    EXPECT_EQ(poise.Maximum(), 0.0f);
    EXPECT_EQ(poise.Current(), 0.0f);
    poise.Reset(2.0f);
    EXPECT_FALSE(poise.Damage(1.5f));
    // Resetting replaces the 0.5 left over: the result is 5, not 5.5.
    poise.Reset(5.0f);
    EXPECT_EQ(poise.Current(), 5.0f);
    poise.Reset(-1.0f);
    EXPECT_EQ(poise.Maximum(), 0.0f);
    EXPECT_EQ(poise.Current(), 0.0f);
}

}  // namespace
}  // namespace riposte::framework
