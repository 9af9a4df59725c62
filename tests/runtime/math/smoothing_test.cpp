#include <gtest/gtest.h>

#include "platform/runtime/math/smoothing.h"

namespace riposte::runtime {
namespace {

// Expected values worked by hand from the spring step: with smoothTime 0.5 and dt 0.1,
// ω = 4, x = 0.4, e = 1 / 1.49184; from 0 towards 10 at rest, temp = −4, so
// velocity = 16e = 10.725011 and result = 10 − 14e = 0.6156156.
TEST(Smoothing, SmoothDampStepMatchesTheSpringFormula) {
    const struct {
        float current, target, velocity, smoothTime, dt;
        float result, newVelocity;
    } cases[] = {
        {0.0f, 10.0f, 0.0f, 0.5f, 0.1f, 0.6156156f, 10.725011f},
        {10.0f, 0.0f, 0.0f, 0.5f, 0.1f, 9.3843844f, -10.725011f},
        // Second step of the first case: from 0.6156156 at 10.725011.
        {0.6156156f, 10.0f, 10.725011f, 0.5f, 0.1f, 1.9122446f, 14.378232f},
        // A zero smoothing time is raised to 0.0001: ω = 20000, the step nearly arrives.
        {0.0f, 10.0f, 0.0f, 0.0f, 0.1f, 9.9999894f, 0.21254866f},
        // Moving away from a target it sits on is not an overshoot.
        {5.0f, 5.0f, 3.0f, 0.5f, 0.1f, 5.2010940f, 1.2065637f},
    };
    for (const auto& c : cases) {
        float velocity = c.velocity;
        EXPECT_NEAR(SmoothDamp(c.current, c.target, velocity, c.smoothTime, c.dt), c.result, 1e-5f)
            << c.current << " -> " << c.target;
        EXPECT_NEAR(velocity, c.newVelocity, 1e-4f) << c.current << " -> " << c.target;
    }
}

TEST(Smoothing, SmoothDampLandsOnTheTargetInsteadOfOvershooting) {
    const struct {
        float current, target, velocity;
    } cases[] = {
        {0.0f, 10.0f, 1000.0f},   // upwards, flung past
        {10.0f, 0.0f, -1000.0f},  // downwards, flung past
        {5.0f, 5.0f, 0.0f},       // at rest on the target
    };
    for (const auto& c : cases) {
        float velocity = c.velocity;
        EXPECT_EQ(SmoothDamp(c.current, c.target, velocity, 0.5f, 0.1f), c.target);
        EXPECT_EQ(velocity, 0.0f);
    }
}

TEST(Smoothing, SmoothDampConvergesWithoutPassingTheTarget) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const float next = SmoothDamp(value, 10.0f, velocity, 0.5f, 0.05f);
        EXPECT_GE(next, value);
        EXPECT_LE(next, 10.0f);
        value = next;
    }
    EXPECT_NEAR(value, 10.0f, 0.02f);
}

}  // namespace
}  // namespace riposte::runtime
