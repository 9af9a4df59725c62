#include "platform/framework/combat/poise.h"

#include <gtest/gtest.h>

namespace riposte::framework {
namespace {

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

INSTANTIATE_TEST_SUITE_P(Cases, PoiseDamageTest,
                         ::testing::Values(DamageCase{3.0f, 1.0f, 2.0f, false},
                                           DamageCase{1.0f, 1.0f, 0.0f, true},
                                           DamageCase{1.0f, 4.0f, 0.0f, true},
                                           DamageCase{2.0f, -5.0f, 2.0f, false},  // never above max
                                           DamageCase{0.0f, 0.0f, 0.0f, true}));

TEST(Poise, StartsEmptyAndResetRefillsIt) {
    Poise poise;
    EXPECT_EQ(poise.Maximum(), 0.0f);
    EXPECT_EQ(poise.Current(), 0.0f);
    poise.Reset(2.0f);
    EXPECT_FALSE(poise.Damage(1.5f));
    poise.Reset(5.0f);
    EXPECT_EQ(poise.Current(), 5.0f);
    poise.Reset(-1.0f);
    EXPECT_EQ(poise.Maximum(), 0.0f);
    EXPECT_EQ(poise.Current(), 0.0f);
}

}  // namespace
}  // namespace riposte::framework
