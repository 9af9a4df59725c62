/*
 * Checks the seeded generator at three levels: exact raw outputs, the bounds of the ranged draws,
 * and their rough distribution. Fixed seeds make the runs repeatable, so even the statistical test
 * gives the same counts each time. Several tests compare two generators with equal seeds, which
 * works only while both take the same number of values from the sequence.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/runtime/math/random.h"

namespace riposte::runtime {
namespace {

// First outputs of seed 42: splitmix64 fills the state, then xoshiro128** (values from an
// independent implementation of both published algorithms).
TEST(Random, SeedFortyTwoGivesTheReferenceSequence) {
    Random random(42);
    const std::array<std::uint32_t, 4> expected{0x69E85A2Au, 0xF843FAD0u, 0x0105185Fu, 0x8A1F1EA6u};
    for (const std::uint32_t value : expected)
        EXPECT_EQ(random.NextUInt32(), value);
}

TEST(Random, SameSeedSameSequenceAndSetSeedRestarts) {
    // Mixing the three kinds of draw also pins how they share one sequence. Integers below 100 are
    // exact as floats, so the vectors can be compared for equality.
    const auto draw = [](Random& random) {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(random.Value());
            values.push_back(static_cast<float>(random.Range(0, 100)));
            values.push_back(random.Range(-2.0f, 2.0f));
        }
        return values;
    };
    Random first(7);
    Random second(7);
    const std::vector<float> sequence = draw(first);
    EXPECT_EQ(draw(second), sequence);
    // The generator has already made 60 draws, so a match shows that SetSeed replaces the whole
    // state.
    first.SetSeed(7);
    EXPECT_EQ(draw(first), sequence);
    Random other(8);
    EXPECT_NE(draw(other), sequence);
}

TEST(Random, EmptyIntegerRangesGiveTheMinimum) {
    Random random(1);
    EXPECT_EQ(random.Range(0, 0), 0);
    // A maximum below the minimum counts as an empty range and gives the minimum. The integer
    // maximum is exclusive, so the range 0..1 can only give 0.
    EXPECT_EQ(random.Range(5, 3), 5);
    EXPECT_EQ(random.Range(0, 1), 0);
}

TEST(Random, DrawsStayWithinTheirBounds) {
    Random random(3);
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Value();
        EXPECT_TRUE(value >= 0.0f && value <= 1.0f) << value;
        const int integer = random.Range(-3, 4);
        EXPECT_TRUE(integer >= -3 && integer < 4) << integer;
        // Reversed float bounds are accepted and span the same interval.
        const float ranged = random.Range(4.0f, 2.0f);
        EXPECT_TRUE(ranged >= 2.0f && ranged <= 4.0f) << ranged;
        // The width of this range is 4294967295, more than an int can hold, so the call would
        // overflow if the width were computed in int.
        random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    }
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
}

// A NaN bound counts as the other bound and an infinite one as the largest finite float of its
// sign, so every draw is finite; each draw takes one value from the sequence all the same.
TEST(Random, NonFiniteFloatBoundsStillGiveFiniteDrawsWithinTheOtherBounds) {
    constexpr float HIGHEST = std::numeric_limits<float>::max();
    struct Case {
        float min;
        float max;
        float low;
        float high;
    };
    const Case cases[] = {
        {NAN, 2.0f, 2.0f, 2.0f},         {1.0f, NAN, 1.0f, 1.0f},
        {NAN, NAN, 0.0f, 0.0f},          {-INFINITY, INFINITY, -HIGHEST, HIGHEST},
        {0.0f, INFINITY, 0.0f, HIGHEST}, {-INFINITY, -1.0f, -HIGHEST, -1.0f},
    };
    // The reference advances by one Value for each Range call. After 6 × 50 draws the next raw
    // outputs agree only if Range used exactly one value per call, even for equal or NaN bounds.
    Random random(7);
    Random reference(7);
    for (const Case& c : cases) {
        for (int i = 0; i < 50; ++i) {
            const float value = random.Range(c.min, c.max);
            (void)reference.Value();
            ASSERT_TRUE(std::isfinite(value)) << c.min << " " << c.max;
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
        }
    }
    EXPECT_EQ(random.NextUInt32(), reference.NextUInt32());
}

TEST(Random, IntegerAndFloatDrawsAreRoughlyUniform) {
    Random random(2024);
    constexpr int BUCKETS = 7;
    constexpr int DRAWS = 7000;
    std::array<int, BUCKETS> integers{};
    std::array<int, BUCKETS> floats{};
    for (int i = 0; i < DRAWS; ++i) {
        ++integers[static_cast<std::size_t>(random.Range(0, BUCKETS))];
        const int bucket = static_cast<int>(random.Value() * BUCKETS);
        // Value may return exactly 1, which would give bucket 7, one past the end of the array; it
        // is counted in the last bucket.
        ++floats[static_cast<std::size_t>(bucket < BUCKETS ? bucket : BUCKETS - 1)];
    }
    // 1000 expected per bucket, standard deviation about 30.
    for (int b = 0; b < BUCKETS; ++b) {
        // 150 is about five standard deviations, wide enough for ordinary scatter but not for a
        // clear bias.
        EXPECT_NEAR(integers[static_cast<std::size_t>(b)], 1000, 150) << "integer bucket " << b;
        EXPECT_NEAR(floats[static_cast<std::size_t>(b)], 1000, 150) << "float bucket " << b;
    }
}

}  // namespace
}  // namespace riposte::runtime
