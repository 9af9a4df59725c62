/*
 * Checks the base randomizer: its clamped normal draw and its do-nothing randomizeAll.
 * NormalFromUniforms is a pure function of two uniform numbers, so exact cases can be worked out
 * by hand, while GenerateNormalRandom feeds it from a generator and is checked by statistics over
 * a fixed seed. The arguments after the uniforms are the spread, the scale and the bias, applied
 * in that order with the clamp to −1 and 1 between spread and scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "customizer/character_fixture.h"
#include "customizer/randomizer/scr_obj_randomizer.h"
#include "platform/runtime/math/random.h"

namespace riposte::customizer::test {
namespace {

// u1 with −2 · ln(1 − u1) = 1, so that the radius is 1.
const float UNIT_RADIUS = 1.0f - std::exp(-0.5f);

TEST(GenerateNormalRandomTest, IsTheClampedBoxMullerValueScaledAndBiased) {
    // sin(2π(1 − 0.75)) = 1 and sin(2π(1 − 0.25)) = −1.
    EXPECT_NEAR(scrObj_Randomizer::NormalFromUniforms(UNIT_RADIUS, 0.75f, 0.5f, 1.0f, 0.0f), 0.5f,
                1e-5f);
    // −1 · 0.5 = −0.5 lies inside the clamp, then −0.5 · 2 + 1 = 0.
    EXPECT_NEAR(scrObj_Randomizer::NormalFromUniforms(UNIT_RADIUS, 0.25f, 0.5f, 2.0f, 1.0f), 0.0f,
                1e-5f);
    // Clamped before scaling: 3σ of a radius 1 is still 1.
    EXPECT_EQ(scrObj_Randomizer::NormalFromUniforms(UNIT_RADIUS, 0.75f, 3.0f, 2.0f, 0.5f), 2.5f);
    // ln(1 − 0) = 0 makes the radius 0, so the angle does not matter and only the bias of 0 is
    // left.
    EXPECT_EQ(scrObj_Randomizer::NormalFromUniforms(0.0f, 0.3f, 1.0f, 1.0f, 0.0f), 0.0f);
}

TEST(GenerateNormalRandomTest, AFirstDrawOfOneGivesAFiniteValue) {
    // ln(1 − 1) would be −∞: the radius is capped, so the value is the clamp's end, or 0 where
    // the sine is 0 (never NaN).
    EXPECT_EQ(scrObj_Randomizer::NormalFromUniforms(1.0f, 0.75f, 0.2f, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(scrObj_Randomizer::NormalFromUniforms(1.0f, 0.25f, 0.2f, 1.0f, 0.0f), -1.0f);
    const float onAxis = scrObj_Randomizer::NormalFromUniforms(1.0f, 1.0f, 0.2f, 1.0f, 0.0f);
    EXPECT_TRUE(std::isfinite(onAxis));
    EXPECT_EQ(onAxis, 0.0f);
}

TEST(GenerateNormalRandomTest, SeededDrawsStayWithinMinusOneToOneWithTheirSpread) {
    runtime::Random random(17);
    constexpr int DRAWS = 20000;
    double sum = 0.0;
    double squares = 0.0;
    int clamped = 0;
    for (int i = 0; i < DRAWS; ++i) {
        const float value = scrObj_Randomizer::GenerateNormalRandom(random, 0.33f, 1.0f, 0.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
        clamped += std::abs(value) == 1.0f ? 1 : 0;
        sum += value;
        // Widened before multiplying, so that 20000 small squares do not gather float rounding.
        squares += static_cast<double>(value) * value;
    }
    const double mean = sum / DRAWS;
    // The mean of 20000 draws strays by about 0.33 / √20000 ≈ 0.0023, so 0.01 leaves roughly four
    // times that.
    EXPECT_NEAR(mean, 0.0, 0.01);
    EXPECT_NEAR(std::sqrt(squares / DRAWS - mean * mean), 0.33, 0.01);
    // About 0.25 % of a normal lies beyond 3σ.
    EXPECT_GT(clamped, 10);
    // 0.25 % of 20000 is about 50 draws; the two limits leave wide room around it.
    EXPECT_LT(clamped, 120);

    // With a spread of 5 about 84 % of the draws are clamped. The ends are −1 · 2 + 1 = −1 and 1 ·
    // 2 + 1 = 3.
    runtime::Random wide(17);
    for (int i = 0; i < 1000; ++i) {
        const float value = scrObj_Randomizer::GenerateNormalRandom(wide, 5.0f, 2.0f, 1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 3.0f);
    }
}

TEST(GenerateNormalRandomTest, TheSameSeedGivesTheSameDraws) {
    runtime::Random a(5);
    runtime::Random b(5);
    for (int i = 0; i < 100; ++i) {
        // Each side has its own generator, so the order in which the two arguments are evaluated
        // cannot change the result.
        EXPECT_EQ(scrObj_Randomizer::GenerateNormalRandom(a, 0.2f, 1.0f, 0.0f),
                  scrObj_Randomizer::GenerateNormalRandom(b, 0.2f, 1.0f, 0.0f));
    }
}

class BaseRandomizerTest : public CharacterFixture {};

TEST_F(BaseRandomizerTest, TheBaseRandomizerChangesNothingAndEndsAtOnce) {
    Start();
    m_Customizer.Randomizer = std::make_shared<scrObj_Randomizer>();
    m_Customizer.randomizeAll();
    EXPECT_FALSE(m_Customizer.StoredCharacterData);
    // The returned task is already complete, so a caller that waits on it loses no frame.
    EXPECT_TRUE(m_Customizer.Randomizer->randomizeAll(m_Customizer).IsCompleted());
}

}  // namespace
}  // namespace riposte::customizer::test
