/*
 * Checks how phase marks split a skill's clip into anticipation, strike and recovery, and how
 * per-phase speeds stretch that split. Each test follows the same path: marks and speeds give
 * durations in seconds and dilated ratios, and GetPhase takes both, with an elapsed time and a
 * transition-out, to name the current phase. GetDilated maps a point of the authored timeline, 0
 * to 1, onto the stretched one. The later tests cover the degenerate inputs, namely stopped
 * phases, a clip of no length and a speed close to zero, where results must stay finite.
 */
#include "melee/utilities/phase_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "../unit_speed.h"

namespace riposte::melee {
namespace {

// Absorbs float rounding in sums such as 0.3 + 0.3. It is absolute, so it suits values around 1,
// not very long durations.
constexpr float MARKS_TOLERANCE = 1e-6f;

// The default marks of a melee sequence: a phases clip from 0.3 lasting 0.3.
const PhaseMarks MARKS = PhaseMarks::FromPhasesClip(0.3f, 0.3f);
using test::UNIT_SPEED;

// Gives the next float above t, the closest probe past a boundary that itself still belongs to the
// earlier phase.
float After(float t) { return std::nextafter(t, std::numeric_limits<float>::infinity()); }

// Takes the common base of durations and ratios, so one helper serves both.
void ExpectNear(const AttackPhaseValues& actual, float anticipation, float strike, float recovery) {
    EXPECT_NEAR(actual.Anticipation(), anticipation, MARKS_TOLERANCE);
    EXPECT_NEAR(actual.Strike(), strike, MARKS_TOLERANCE);
    EXPECT_NEAR(actual.Recovery(), recovery, MARKS_TOLERANCE);
}

TEST(PhaseMarks, RatiosComeFromThePhasesClip) {
    // The clip covers 0.3 to 0.6: anticipation is what lies before it, strike its own length, and
    // recovery the remaining 1 - 0.6 = 0.4.
    ExpectNear(MARKS.GetPhasesRatios(), 0.3f, 0.3f, 0.4f);
    EXPECT_TRUE(MARKS.HasPhasesClip());
    ExpectNear(PhaseMarks::WithoutPhasesClip().GetPhasesRatios(), 1.0f, 0.0f, 0.0f);
    EXPECT_FALSE(PhaseMarks::WithoutPhasesClip().HasPhasesClip());
}

// Ratios 0.3 / 0.3 / 0.4, speeds of 1, a 1 s clip and a transition-out of 0.25 s.
TEST(PhaseMarks, WorkedExampleOfARunningSkill) {
    // A duration is clip length times ratio over speed, here 1 * 0.3 / 1 = 0.3 s for the
    // anticipation.
    const AttackDuration durations = MARKS.GetDuration(1.0f, UNIT_SPEED);
    const AttackRatio dilated = MARKS.GetPhasesDilatedRatios(UNIT_SPEED);
    ExpectNear(durations, 0.3f, 0.3f, 0.4f);
    EXPECT_FLOAT_EQ(durations.Total(), 1.0f);
    ExpectNear(dilated, 0.3f, 0.3f, 0.4f);

    struct Case {
        float elapsed;
        MeleePhase phase;
    };
    // Anticipation and strike include their end time, so 0.3 and 0.6 still count as the earlier
    // phase. Recovery excludes its end: the transition-out cuts it to 1 - 0.25 = 0.75, and at 0.75
    // the skill is already over.
    const std::vector<Case> cases{
        {0.0f, MeleePhase::Anticipation},
        {0.3f, MeleePhase::Anticipation},
        {After(0.3f), MeleePhase::Strike},
        {0.6f, MeleePhase::Strike},
        {After(0.6f), MeleePhase::Recovery},
        {0.7499f, MeleePhase::Recovery},
        {0.75f, MeleePhase::None},
        {1.0f, MeleePhase::None},
        {3.0f, MeleePhase::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPhase(c.elapsed, durations, dilated, 0.25f), c.phase) << c.elapsed;
    }
}

TEST(PhaseMarks, RecoveryNeverEndsBeforeTheStrike) {
    const AttackDuration durations = MARKS.GetDuration(1.0f, UNIT_SPEED);
    const AttackRatio dilated = MARKS.GetPhasesDilatedRatios(UNIT_SPEED);
    // A transition-out longer than the recovery ends the skill right after the strike.
    EXPECT_EQ(GetPhase(0.6f, durations, dilated, 0.9f), MeleePhase::Strike);
    // 1 - 0.9 = 0.1 s would fall inside the anticipation, so the end is held at the strike's end,
    // 0.6 s, and the recovery vanishes.
    EXPECT_EQ(GetPhase(After(0.6f), durations, dilated, 0.9f), MeleePhase::None);
}

TEST(PhaseMarks, EqualSpeedsKeepTheAuthoredTimeline) {
    // A uniform speed shortens the durations but not the shares: a 2 s clip at speed 2 takes 2 *
    // 0.3 / 2 = 0.3 s to anticipate.
    const AttackSpeed doubled(2.0f, 2.0f, 2.0f);
    ExpectNear(MARKS.GetPhasesDilatedRatios(doubled), 0.3f, 0.3f, 0.4f);
    ExpectNear(MARKS.GetDuration(2.0f, doubled), 0.3f, 0.3f, 0.4f);
    for (const float t : {0.0f, 0.1f, 0.3f, 0.45f, 0.6f, 0.8f, 1.0f}) {
        EXPECT_NEAR(MARKS.GetDilated(t, UNIT_SPEED), t, MARKS_TOLERANCE) << t;
        EXPECT_NEAR(MARKS.GetDilated(t, doubled), t, MARKS_TOLERANCE) << t;
    }
}

// With positive speeds the dilated ratios are each duration over the total, and the dilation
// map sends each authored phase boundary to the dilated one, linearly in between.
TEST(PhaseMarks, DilationMapWithUnequalSpeeds) {
    // For the first set and a 1.5 s clip the durations are 0.45, 0.225 and 0.6 s, 1.275 s in
    // total, which gives ratios of about 0.353, 0.176 and 0.471. The clip length cancels out,
    // which is why GetPhasesDilatedRatios does not take it.
    const std::vector<AttackSpeed> speedSets{
        {1.0f, 2.0f, 1.0f}, {0.5f, 1.0f, 2.0f}, {3.0f, 0.25f, 1.5f}, {1.0f, 1.0f, 4.0f}};
    for (const AttackSpeed& speeds : speedSets) {
        const AttackDuration durations = MARKS.GetDuration(1.5f, speeds);
        const AttackRatio dilated = MARKS.GetPhasesDilatedRatios(speeds);
        const float total = durations.Total();
        ExpectNear(dilated, durations.Anticipation() / total, durations.Strike() / total,
                   durations.Recovery() / total);

        const float strikeEnd = dilated.Anticipation() + dilated.Strike();
        // Input before 0 or past 1 is clamped to the ends of the timeline.
        EXPECT_NEAR(MARKS.GetDilated(-0.5f, speeds), 0.0f, MARKS_TOLERANCE);
        EXPECT_NEAR(MARKS.GetDilated(0.0f, speeds), 0.0f, MARKS_TOLERANCE);
        // 0.15, 0.45 and 0.8 are the midpoints of the authored phases, so each must land halfway
        // through the matching dilated phase.
        EXPECT_NEAR(MARKS.GetDilated(0.15f, speeds), dilated.Anticipation() / 2, MARKS_TOLERANCE);
        EXPECT_NEAR(MARKS.GetDilated(0.3f, speeds), dilated.Anticipation(), MARKS_TOLERANCE);
        EXPECT_NEAR(MARKS.GetDilated(0.45f, speeds), dilated.Anticipation() + dilated.Strike() / 2,
                    MARKS_TOLERANCE);
        EXPECT_NEAR(MARKS.GetDilated(0.6f, speeds), strikeEnd, MARKS_TOLERANCE);
        EXPECT_NEAR(MARKS.GetDilated(0.8f, speeds), strikeEnd + dilated.Recovery() / 2,
                    MARKS_TOLERANCE);
        EXPECT_NEAR(MARKS.GetDilated(1.0f, speeds), 1.0f, MARKS_TOLERANCE);
        EXPECT_NEAR(MARKS.GetDilated(1.5f, speeds), 1.0f, MARKS_TOLERANCE);
    }
}

TEST(PhaseMarks, DoublingTheStrikeSpeedHalvesTheStrike) {
    const AttackSpeed fastStrike(1.0f, 2.0f, 1.0f);
    const AttackDuration durations = MARKS.GetDuration(1.0f, fastStrike);
    const AttackRatio dilated = MARKS.GetPhasesDilatedRatios(fastStrike);
    ExpectNear(durations, 0.3f, 0.15f, 0.4f);
    // The share falls to 0.15 / 0.85, about 0.18, not to 0.15, because the total shrinks as well.
    EXPECT_LT(dilated.Strike(), 0.3f);
    // Strike ends at 0.45 s, recovery at 0.85 - 0.25 = 0.6 s.
    EXPECT_EQ(GetPhase(0.44f, durations, dilated, 0.25f), MeleePhase::Strike);
    EXPECT_EQ(GetPhase(0.46f, durations, dilated, 0.25f), MeleePhase::Recovery);
    EXPECT_EQ(GetPhase(0.59f, durations, dilated, 0.25f), MeleePhase::Recovery);
    EXPECT_EQ(GetPhase(0.61f, durations, dilated, 0.25f), MeleePhase::None);
}

TEST(PhaseMarks, WithoutPhasesClipTheWholeClipIsAnticipation) {
    const PhaseMarks marks = PhaseMarks::WithoutPhasesClip();
    // Without a phases clip the speeds have no effect: 2 s stay 2 s in spite of the anticipation
    // speed of 3.
    const AttackSpeed speeds(3.0f, 2.0f, 0.5f);
    const AttackDuration durations = marks.GetDuration(2.0f, speeds);
    const AttackRatio dilated = marks.GetPhasesDilatedRatios(speeds);
    ExpectNear(durations, 2.0f, 0.0f, 0.0f);
    ExpectNear(dilated, 1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(marks.GetDilated(0.4f, speeds), 0.4f, MARKS_TOLERANCE);

    // The transition-out does not shorten the skill here. The strike ends, with no length, at 2 s,
    // and the end cannot come before that, although 2 - 0.25 is 1.75.
    for (const float elapsed : {0.0f, 1.0f, 2.0f}) {
        EXPECT_EQ(GetPhase(elapsed, durations, dilated, 0.25f), MeleePhase::Anticipation);
    }
    EXPECT_EQ(GetPhase(After(2.0f), durations, dilated, 0.25f), MeleePhase::None);
}

// 0.5 s of a 2 s total is 0.25. A total of zero reads as finished, even at elapsed 0, where a
// plain division would give NaN.
TEST(PhaseMarks, ElapsedRatioIsOneWithoutAPositiveTotal) {
    EXPECT_FLOAT_EQ(GetElapsedRatio(0.5f, AttackDuration(0.5f, 0.25f, 1.25f)), 0.25f);
    EXPECT_FLOAT_EQ(GetElapsedRatio(0.5f, AttackDuration(0.0f, 0.0f, 0.0f)), 1.0f);
    EXPECT_FLOAT_EQ(GetElapsedRatio(0.0f, AttackDuration(0.0f, 0.0f, 0.0f)), 1.0f);
}

bool Finite(const AttackPhaseValues& values) {
    return std::isfinite(values.Anticipation()) && std::isfinite(values.Strike()) &&
           std::isfinite(values.Recovery());
}

// A phase whose speed is zero or less (or NaN) takes no time and no share of the timeline.
TEST(PhaseMarks, StoppedPhaseTakesNoTime) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with every number, so it has to end up with zero and the negative speed
    // rather than spread through the sums.
    const std::vector<AttackSpeed> speedSets{
        {1.0f, 0.0f, 1.0f}, {1.0f, -2.0f, 1.0f}, {1.0f, nan, 1.0f}};
    for (const AttackSpeed& speeds : speedSets) {
        const AttackDuration durations = MARKS.GetDuration(1.0f, speeds);
        const AttackRatio dilated = MARKS.GetPhasesDilatedRatios(speeds);
        ExpectNear(durations, 0.3f, 0.0f, 0.4f);
        ExpectNear(dilated, 0.3f / 0.7f, 0.0f, 0.4f / 0.7f);
        // 0.45 is the middle of the authored strike. With no time of its own, the whole strike
        // collapses onto the point where anticipation meets recovery, 0.3 / 0.7.
        EXPECT_NEAR(MARKS.GetDilated(0.45f, speeds), 0.3f / 0.7f, MARKS_TOLERANCE);
        // The strike is skipped: anticipation runs straight into recovery.
        EXPECT_EQ(GetPhase(0.3f, durations, dilated, 0.25f), MeleePhase::Anticipation);
        EXPECT_EQ(GetPhase(0.31f, durations, dilated, 0.25f), MeleePhase::Recovery);
        // The total is 0.7 s, so the transition-out ends the recovery at 0.7 - 0.25 = 0.45 s.
        EXPECT_EQ(GetPhase(0.45f, durations, dilated, 0.25f), MeleePhase::None);
    }
}

TEST(PhaseMarks, AllPhasesStoppedStayFinite) {
    const AttackSpeed stopped(0.0f, 0.0f, -1.0f);
    const AttackDuration durations = MARKS.GetDuration(1.0f, stopped);
    const AttackRatio dilated = MARKS.GetPhasesDilatedRatios(stopped);
    ExpectNear(durations, 0.0f, 0.0f, 0.0f);
    ExpectNear(dilated, 0.0f, 0.0f, 0.0f);
    // The ratios sum to 0 here rather than 1, so the map returns 0 while the elapsed ratio below
    // reads 1.
    EXPECT_EQ(MARKS.GetDilated(0.5f, stopped), 0.0f);
    EXPECT_EQ(GetElapsedRatio(0.5f, durations), 1.0f);
    // Nothing takes time: the skill anticipates at its start only, then is over.
    EXPECT_EQ(GetPhase(0.0f, durations, dilated, 0.25f), MeleePhase::Anticipation);
    EXPECT_EQ(GetPhase(0.01f, durations, dilated, 0.25f), MeleePhase::None);
}

TEST(PhaseMarks, SkillWithoutAnimationEndsOnceTimePasses) {
    // A clip length of 0 makes the durations zero whatever the marks, so both kinds must behave
    // alike.
    for (const PhaseMarks& marks : {PhaseMarks::WithoutPhasesClip(), MARKS}) {
        const AttackSpeed speeds(1.0f, 1.0f, 1.0f);
        const AttackDuration durations = marks.GetDuration(0.0f, speeds);
        const AttackRatio dilated = marks.GetPhasesDilatedRatios(speeds);
        EXPECT_EQ(GetPhase(0.0f, durations, dilated, 0.25f), MeleePhase::Anticipation);
        EXPECT_EQ(GetPhase(0.25f, durations, dilated, 0.25f), MeleePhase::None);
    }
}

TEST(PhaseMarks, VanishingSpeedGivesTheLargestDurationNotInfinity) {
    // 0.3 divided by the smallest positive float overflows to infinity, so the strike is capped at
    // the largest finite float. The other phases are too small to change that total, which leaves
    // the strike a share of about 1.
    const AttackSpeed crawl(1.0f, std::numeric_limits<float>::denorm_min(), 1.0f);
    const AttackDuration durations = MARKS.GetDuration(1.0f, crawl);
    const AttackRatio dilated = MARKS.GetPhasesDilatedRatios(crawl);
    EXPECT_TRUE(Finite(durations));
    EXPECT_EQ(durations.Strike(), std::numeric_limits<float>::max());
    EXPECT_TRUE(Finite(dilated));
    EXPECT_NEAR(dilated.Strike(), 1.0f, MARKS_TOLERANCE);
    EXPECT_TRUE(std::isfinite(MARKS.GetDilated(0.5f, crawl)));
}

}  // namespace
}  // namespace riposte::melee
