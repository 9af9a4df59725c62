/*
 * Tests the easing curves against their formulas and against each other. Evaluate gives the raw
 * curve for a progress value, while Get maps it onto a range from one value to another. Fixed
 * points check the shape of chosen curves, and the table of families then ties each out and in-out
 * curve to its in curve by symmetry. A wrong formula thus shows up either at a fixed point or as a
 * broken mirror.
 */
#include "platform/framework/easing/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/core/errors.h"

namespace riposte::framework {
namespace {

using Type = Easing::Type;

// Absolute error allowed for float results that pass through powers, roots and sines; exact
// comparison would fail on rounding.
constexpr float EASING_TOLERANCE = 1e-5f;

// Each family's in, out and in-out curves; back and elastic shape their in-out curves with
// constants of their own.
struct Family {
    const char* name;
    Type in, out, inOut;
    bool inOutFromIn = true;
};

// Linear has no in and out variants and is left out here; tests that need it add it themselves.
const std::vector<Family> FAMILIES{
    {"Quad", Type::QuadIn, Type::QuadOut, Type::QuadInOut},
    {"Cubic", Type::CubicIn, Type::CubicOut, Type::CubicInOut},
    {"Quart", Type::QuartIn, Type::QuartOut, Type::QuartInOut},
    {"Quint", Type::QuintIn, Type::QuintOut, Type::QuintInOut},
    {"Sine", Type::SineIn, Type::SineOut, Type::SineInOut},
    {"Expo", Type::ExpoIn, Type::ExpoOut, Type::ExpoInOut},
    {"Circ", Type::CircIn, Type::CircOut, Type::CircInOut},
    {"Back", Type::BackIn, Type::BackOut, Type::BackInOut, false},
    {"Elastic", Type::ElasticIn, Type::ElasticOut, Type::ElasticInOut, false},
    {"Bounce", Type::BounceIn, Type::BounceOut, Type::BounceInOut},
};

// Symmetric about 0.5 and strictly inside the range, so t and 1 - t are both covered; the ends
// have a test of their own.
const std::vector<float> SAMPLES{0.1f, 0.25f, 0.4f, 0.5f, 0.6f, 0.75f, 0.9f};

TEST(Easing, EveryCurveStartsAtFromAndEndsAtTo) {
    std::vector<Type> types{Type::Linear};
    for (const Family& family : FAMILIES)
        types.insert(types.end(), {family.in, family.out, family.inOut});
    for (Type type : types) {
        // The range falls from 2 to -6, so a mix-up of the two ends or a lost sign of the span
        // would show.
        EXPECT_NEAR(Easing::Get(type, 2.0f, -6.0f, 0.0f), 2.0f, EASING_TOLERANCE) << int(type);
        EXPECT_NEAR(Easing::Get(type, 2.0f, -6.0f, 1.0f), -6.0f, EASING_TOLERANCE) << int(type);
    }
}

TEST(Easing, PowerAndSineCurvesFollowTheirFormulas) {
    for (float t : SAMPLES) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(Type::Linear, t), t);
        EXPECT_NEAR(Easing::Evaluate(Type::QuadIn, t), t * t, EASING_TOLERANCE);
        EXPECT_NEAR(Easing::Evaluate(Type::CubicIn, t), t * t * t, EASING_TOLERANCE);
        EXPECT_NEAR(Easing::Evaluate(Type::QuintIn, t), std::pow(t, 5.0f), EASING_TOLERANCE);
        EXPECT_NEAR(Easing::Evaluate(Type::SineOut, t), std::sin(t * 3.14159265f / 2.0f),
                    EASING_TOLERANCE);
    }
}

// Each family's in curve halfway, from its textbook definition.
TEST(Easing, InCurvesHalfway) {
    // BounceOut, for example, is 7.5625 (0.5 − 1.5 / 2.75)² + 0.75 = 0.015625 + 0.75 = 0.765625.
    // For ElasticIn, sin(−23π/6) is 0.5, which leaves −1/32 · 0.5 = −1/64.
    const struct {
        Type type;
        float value;
    } cases[] = {
        {Type::QuartIn, 0.0625f},
        {Type::SineIn, 1.0f - std::cos(3.14159265f / 4.0f)},
        {Type::ExpoIn, 1.0f / 32.0f},                          // 2^(10 t − 10)
        {Type::CircIn, 1.0f - std::sqrt(0.75f)},               // 1 − √(1 − t²)
        {Type::BackIn, 2.70158f * 0.125f - 1.70158f * 0.25f},  // (c + 1) t³ − c t²
        {Type::ElasticIn, -1.0f / 64.0f},                      // −2^(−5) sin(−23π/6)
        {Type::BounceOut, 0.765625f},                          // on the second arc
        {Type::QuadInOut, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Easing::Evaluate(c.type, 0.5f), c.value, EASING_TOLERANCE)
            << static_cast<int>(c.type);
    // A quarter of the way is halfway through the in half: 0.5² / 2 = 0.125.
    EXPECT_NEAR(Easing::Evaluate(Type::QuadInOut, 0.25f), 0.125f, EASING_TOLERANCE);
    // The two in-out curves with constants of their own, a quarter of the way.
    const float c2 = 1.70158f * 1.525f;
    // The in half runs at 2t = 0.5, so 0.25 is (2t)² and the 0.5 is 2t; the result is about
    // -0.0997, below the start.
    EXPECT_NEAR(Easing::Evaluate(Type::BackInOut, 0.25f), 0.25f * ((c2 + 1.0f) * 0.5f - c2) / 2.0f,
                EASING_TOLERANCE);
    EXPECT_NEAR(Easing::Evaluate(Type::ElasticInOut, 0.25f),
                -(std::pow(2.0f, -5.0f) * std::sin(-6.125f * 2.0f * 3.14159265f / 4.5f)) / 2.0f,
                EASING_TOLERANCE);
}

// out(t) = 1 − in(1 − t); in-out is symmetric about its middle and, for most families, the in
// curve squeezed into the first half.
TEST(Easing, OutAndInOutCurvesMirrorTheInCurve) {
    for (const Family& family : FAMILIES) {
        for (float t : SAMPLES) {
            // For Quad at 0.25: 1 − 0.75² = 0.4375.
            EXPECT_NEAR(Easing::Evaluate(family.out, t),
                        1.0f - Easing::Evaluate(family.in, 1.0f - t), EASING_TOLERANCE)
                << family.name << " " << t;
            const float inOut = Easing::Evaluate(family.inOut, t);
            // Only the first half is compared with the in curve; the symmetry check below carries
            // the result over to the second half.
            if (family.inOutFromIn && t < 0.5f) {
                EXPECT_NEAR(inOut, Easing::Evaluate(family.in, 2.0f * t) / 2.0f, EASING_TOLERANCE)
                    << family.name << " " << t;
            }
            EXPECT_NEAR(inOut, 1.0f - Easing::Evaluate(family.inOut, 1.0f - t), EASING_TOLERANCE)
                << family.name << " " << t;
        }
    }
}

TEST(Easing, BackAndElasticOvershootWhileBounceStaysInside) {
    // 2.70158 · 0.008 − 1.70158 · 0.04 is about −0.046; the out curve mirrors it at 0.8 with about
    // 1.046.
    EXPECT_LT(Easing::Evaluate(Type::BackIn, 0.2f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Type::BackOut, 0.8f), 1.0f);
    // Near the first peak of the swing, about 1.35.
    EXPECT_GT(Easing::Evaluate(Type::ElasticOut, 0.15f), 1.0f);
    for (float t : SAMPLES) {
        const float bounce = Easing::Evaluate(Type::BounceOut, t);
        EXPECT_GE(bounce, 0.0f);
        EXPECT_LE(bounce, 1.0f);
    }
    // The bounce touches the ground between its arcs.
    EXPECT_NEAR(Easing::Evaluate(Type::BounceOut, 1.0f / 2.75f), 1.0f, EASING_TOLERANCE);
}

TEST(Easing, ProgressIsClampedAndAStrayTypeIsOutOfRange) {
    // Without clamping, a progress of -0.5 would square to 0.25 and give 1.5, and 1.5 would give
    // 5.5.
    EXPECT_FLOAT_EQ(Easing::Get(Type::QuadIn, 1.0f, 3.0f, -0.5f), 1.0f);
    EXPECT_FLOAT_EQ(Easing::Get(Type::QuadIn, 1.0f, 3.0f, 1.5f), 3.0f);
    // NaN counts as progress 0, so the start value comes back instead of NaN spreading into the
    // caller.
    EXPECT_FLOAT_EQ(Easing::Get(Type::CircIn, 1.0f, 3.0f, std::nanf("")), 1.0f);
    // The families and Linear make 31 types; the number 31 is none of them and must throw.
    EXPECT_THROW(Easing::Evaluate(static_cast<Type>(31), 0.5f), runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::framework
