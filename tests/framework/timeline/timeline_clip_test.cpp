#include "platform/framework/timeline/timeline_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "timeline_test_types.h"

namespace riposte::framework {
namespace {

TEST(TimelineClip, EndAndDurationToEndFollowTimeAndDuration) {
    const test::RecordingClip clip(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(clip.Time(), 0.25f);
    EXPECT_FLOAT_EQ(clip.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(clip.End(), 0.75f);
    EXPECT_FLOAT_EQ(clip.DurationToEnd(), 0.25f);
}

// The duration stays between the minimum and what remains after the time, never below the
// minimum; the time stays inside the timeline.
TEST(TimelineClip, TimeAndDurationAreClampedWhenRead) {
    struct Case {
        float time, duration, minimum;
        float expectedTime, expectedDuration;
    };
    const std::vector<Case> cases{
        {0.3f, 0.3f, 0.0f, 0.3f, 0.3f},
        {0.3f, 0.0f, 0.01f, 0.3f, 0.01f},       // below the minimum
        {0.8f, 0.5f, 0.0f, 0.8f, 1.0f - 0.8f},  // past the end of the timeline
        {0.995f, 0.5f, 0.01f, 0.995f, 0.01f},   // less remains than the minimum
        {-0.5f, 0.2f, 0.0f, 0.0f, 0.2f},
        {1.5f, 0.2f, 0.0f, 1.0f, 0.0f},
        {std::nanf(""), std::nanf(""), 0.05f, 0.0f, 0.05f},
    };
    for (const Case& c : cases) {
        test::RecordingClip clip(c.time, c.duration);
        clip.SetMinDuration(c.minimum);
        EXPECT_FLOAT_EQ(clip.Time(), c.expectedTime) << c.time << " " << c.duration;
        EXPECT_FLOAT_EQ(clip.Duration(), c.expectedDuration) << c.time << " " << c.duration;
    }
}

TEST(TimelineClip, SettersKeepTheAuthoredValues) {
    test::RecordingClip clip(0.1f, 0.1f);
    clip.SetTime(0.9f);
    clip.SetDuration(0.5f);
    EXPECT_FLOAT_EQ(clip.Duration(), 1.0f - 0.9f);
    clip.SetTime(0.2f);
    EXPECT_FLOAT_EQ(clip.Duration(), 0.5f);
}

}  // namespace
}  // namespace riposte::framework
