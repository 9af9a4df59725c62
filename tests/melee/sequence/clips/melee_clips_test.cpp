/*
 * Checks the timeline clips of a melee sequence on their own, outside any track or run. Times and
 * durations are fractions of a timeline from 0 to 1 and are compared exactly. The tests cover the
 * constructors' defaults, the limits put on a phases clip, and the motion warping clip's locations
 * and conditions.
 */
#include "melee/sequence/clips/melee_clips.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "melee/sequence/clips/clip_melee_motion_warping.h"
#include "platform/framework/locations/location_getters.h"
#include "platform/framework/scripting/script_condition.h"
#include "platform/framework/values/optional_value.h"

namespace riposte::melee {
namespace {

using framework::TimelineClip;

// Holds a reference to the clip, so the clip has to be a named object that outlives the table; a
// temporary would dangle.
struct Expected {
    const char* name;
    const TimelineClip& clip;
    float time, duration;
};

void ExpectClips(const std::vector<Expected>& cases) {
    for (const Expected& e : cases) {
        EXPECT_EQ(e.clip.Time(), e.time) << e.name;
        EXPECT_EQ(e.clip.Duration(), e.duration) << e.name;
    }
}

// A time given alone doesn't keep the default duration: a cancel clip lasts 0.5 by default but 0
// when built with just 0.4. The phases clip gets its minimum instead of 0.
TEST(MeleeClips, ConstructorsGiveTheDefaultsATimeOrATimeAndDuration) {
    const ClipMeleePhases phases, phasesAt(0.4f), phasesSpan(0.2f, 0.5f);
    const ClipMeleeCancel cancel, cancelAt(0.4f), cancelSpan(0.1f, 0.2f);
    const ClipMeleeRootMotionPosition position, positionAt(0.6f);
    const ClipMeleeRootMotionRotation rotation, rotationAt(0.7f);
    const ClipMeleeMotionWarping warp, warpAt(0.4f), warpSpan(0.2f, 0.3f);
    ExpectClips({
        {"phases", phases, 0.3f, 0.3f},
        {"phases at", phasesAt, 0.4f, ClipMeleePhases::MIN_DURATION},
        {"phases span", phasesSpan, 0.2f, 0.5f},
        {"cancel", cancel, 0.20000002f, 0.5f},
        {"cancel at", cancelAt, 0.4f, 0.0f},
        {"cancel span", cancelSpan, 0.1f, 0.2f},
        {"position", position, 0.3f, 0.0f},
        {"position at", positionAt, 0.6f, 0.0f},
        {"rotation", rotation, 0.3f, 0.0f},
        {"rotation at", rotationAt, 0.7f, 0.0f},
        {"warp", warp, 0.0f, 0.3f},
        {"warp at", warpAt, 0.4f, 0.0f},
        {"warp span", warpSpan, 0.2f, 0.3f},
    });
}

// From 0.3 a duration of 0.9 would end at 1.2, so it is cut to 1 - 0.3. From 0.999 only 0.001 is
// left, less than the minimum, and the minimum wins: the clip keeps 0.01 and ends slightly past 1.
// The cancel clip has no such minimum and stays at 0.
TEST(MeleeClips, PhasesClipKeepsItsMinimumDurationWithinTheTimeline) {
    EXPECT_EQ(ClipMeleePhases(0.3f, 0.0f).Duration(), 0.01f);
    EXPECT_EQ(ClipMeleePhases(0.3f, 0.9f).Duration(), 1.0f - 0.3f);
    EXPECT_EQ(ClipMeleePhases(0.999f, 0.5f).Duration(), 0.01f);
    EXPECT_EQ(ClipMeleeCancel(0.3f, 0.0f).Duration(), 0.0f);
}

// A condition with a fixed answer.
class Answer final : public framework::ScriptCondition {
public:
    explicit Answer(bool answer) : m_Answer(answer) {}
    bool Check(const framework::ScriptArgs& /*args*/) const override { return m_Answer; }

private:
    bool m_Answer;
};

// With no conditions the check passes, and unset locations report no position.
TEST(MeleeClips, MotionWarpingDefaultsAndQueries) {
    ClipMeleeMotionWarping warp;
    const framework::ScriptArgs args;
    EXPECT_EQ(warp.Easing(), framework::Easing::Type::QuadInOut);
    EXPECT_TRUE(warp.CheckConditions(args));
    EXPECT_FALSE(warp.GetLocationSelf(args).HasPosition(nullptr));
    EXPECT_FALSE(warp.GetLocationTarget(args).HasPosition(nullptr));

    warp.SetTarget(framework::GetLocationConstant::Create({true, glm::vec3(1.0f, 0.0f, 2.0f)}, {}));
    EXPECT_EQ(warp.GetLocationTarget(args).GetPosition(nullptr), glm::vec3(1.0f, 0.0f, 2.0f));
    warp.Conditions().Add(std::make_unique<Answer>(true));
    EXPECT_TRUE(warp.CheckConditions(args));
    // The first condition still answers true, so this shows that one failing condition is enough
    // to fail the check.
    warp.Conditions().Add(std::make_unique<Answer>(false));
    EXPECT_FALSE(warp.CheckConditions(args));
}

}  // namespace
}  // namespace riposte::melee
