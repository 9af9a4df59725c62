/*
 * Checks that a clip's length is kept at zero or above, whether set in code or read from JSON, and
 * that linear or angular root motion alone counts as root motion.
 */
#include "platform/runtime/animation/animation_clip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/runtime/serialization/json_reader.h"

namespace riposte::runtime {
namespace {

TEST(AnimationClip, KeepsANonNegativeLengthAndTellsWhetherItHasRootMotion) {
    AnimationClip clip("Slash", 1.5f);
    EXPECT_EQ(clip.Name(), "Slash");
    EXPECT_EQ(clip.Length(), 1.5f);
    EXPECT_FALSE(clip.HasRootMotion());

    clip.SetLength(-2.0f);
    EXPECT_EQ(clip.Length(), 0.0f);
    // NaN is not less than zero, so a plain check for negative values would let it through.
    clip.SetLength(std::nanf(""));
    EXPECT_EQ(clip.Length(), 0.0f);

    clip.SetRootMotionVelocity({0.0f, 0.0f, 2.0f});
    EXPECT_TRUE(clip.HasRootMotion());
    // Clearing the linear part leaves only the turn to count, and a negative one does.
    clip.SetRootMotionVelocity(glm::vec3(0.0f));
    clip.SetRootMotionAngularVelocity(-90.0f);
    EXPECT_TRUE(clip.HasRootMotion());
}

TEST(AnimationClip, ReadsItsFieldsAndRefusesANegativeLength) {
    AnimationClip clip;
    const ReadResult read = ReadJsonText(
        R"({"m_Name": "Lunge", "m_Length": 0.8, "m_RootMotionVelocity": {"x": 0, "y": 0, "z": 3},
            "m_RootMotionAngularVelocity": 45})",
        clip, "lunge.json");
    ASSERT_TRUE(read.ok) << read.message;
    EXPECT_EQ(clip.Name(), "Lunge");
    EXPECT_EQ(clip.Length(), 0.8f);
    EXPECT_EQ(clip.RootMotionVelocity(), glm::vec3(0.0f, 0.0f, 3.0f));
    EXPECT_EQ(clip.RootMotionAngularVelocity(), 45.0f);

    // The read itself succeeds: -1 is stored as 0, replacing the earlier 0.8.
    ASSERT_TRUE(ReadJsonText(R"({"m_Length": -1})", clip, "lunge.json").ok);
    EXPECT_EQ(clip.Length(), 0.0f);
}

}  // namespace
}  // namespace riposte::runtime
