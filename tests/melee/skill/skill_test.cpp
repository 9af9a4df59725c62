/*
 * Pins the authored defaults of a skill, its JSON form, and the answers it gives about timing and
 * strikers. The timing tests pass a time t and an AttackSpeed to a Skill, whose answer depends on
 * the matching clip in its sequence and on how the phase speeds move that clip's bounds. Each test
 * builds its own skill or strike, so an edit made in one cannot reach another. Several tests lean
 * on the default clip times, so a changed default shows up well beyond the first test.
 */
#include "melee/skill/skill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "melee/duel_fixture.h"
#include "melee/sequence/clips/melee_clips.h"
#include "melee/sequence/tracks/melee_tracks.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/deep_copy.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::melee::test {
namespace {

// Unit speeds leave the timeline unscaled, so a test can compare t directly with the authored clip
// times.
const AttackSpeed ONES{1.0f, 1.0f, 1.0f};

TEST(SkillTest, DefaultsMatchTheAuthoringDefaults) {
    const Skill skill;
    const framework::ScriptArgs args;
    EXPECT_EQ(Skill::LAYER_TIME_SCALE, 999);
    EXPECT_EQ(skill.GetName(args), "");
    EXPECT_EQ(skill.GetDescription(args), "");
    EXPECT_EQ(skill.GetSprite(args), nullptr);
    EXPECT_EQ(skill.GetColor(args).ToVec4(), runtime::Color::WHITE.ToVec4());
    EXPECT_EQ(skill.Animation(), nullptr);
    EXPECT_EQ(skill.Motion(), MeleeMotion::None);
    EXPECT_EQ(skill.SyncReaction(), nullptr);
    EXPECT_EQ(skill.Gravity(), 1.0f);
    EXPECT_EQ(skill.TransitionIn(), 0.1f);
    EXPECT_EQ(skill.TransitionOut(), 0.25f);
    const AttackSpeed speed = skill.GetSpeed(args);
    EXPECT_EQ(speed.Anticipation(), 1.0f);
    EXPECT_EQ(speed.Strike(), 1.0f);
    EXPECT_EQ(speed.Recovery(), 1.0f);
    EXPECT_EQ(skill.GetPoiseArmor(args), 1.0f);
    EXPECT_EQ(skill.GetPoiseDamage(args), 1.0f);
    EXPECT_EQ(skill.GetPower(args), 1.0f);
    EXPECT_TRUE(skill.CanHit(args));
    EXPECT_TRUE(skill.CanBlock(args));
    EXPECT_TRUE(skill.CanParry(args));
    EXPECT_EQ(skill.ChargeLayer(), 6);
    // The type is already set while no state is assigned, so IsValid, not Type, tells whether
    // there is a charge pose.
    EXPECT_EQ(skill.ChargeState().Type(), framework::StateData::StateType::State);
    EXPECT_FALSE(skill.ChargeState().IsValid());
    EXPECT_EQ(skill.Strike().Direction(), MeleeDirection::Forward);
    EXPECT_EQ(skill.Strike().Predictions(), 1);
    EXPECT_TRUE(skill.Trail().IsActive());
    // Length and quad count keep readable values while their Has flags are false, so a caller has
    // to check the flag before relying on the number.
    EXPECT_FALSE(skill.Trail().HasLength());
    EXPECT_EQ(skill.Trail().Length(), 2.0f);
    EXPECT_FALSE(skill.Trail().HasQuads());
    EXPECT_EQ(skill.Trail().Quads(), 32);
    EXPECT_FALSE(skill.Trail().HasMaterial());
    const SkillEffects& effects = skill.Effects();
    EXPECT_TRUE(effects.HitPause());
    EXPECT_EQ(effects.HitPauseTimeScale(), 0.05f);
    EXPECT_EQ(effects.HitPauseDelay(), 0.1f);
    EXPECT_EQ(effects.HitPauseDuration(), 0.1f);
    EXPECT_TRUE(effects.UseUnscaledTime());
    EXPECT_EQ(SkillEffects::PITCH, glm::vec2(0.9f, 1.1f));
    EXPECT_EQ(SkillEffects::POOL_COUNT, 5);
    EXPECT_EQ(SkillEffects::POOL_DURATION, 5.0f);
}

class SkillJsonTest : public DuelFixture {
protected:
    // Writing and reading share the type registry and assets of the fixture's world, so a type
    // name written by one is looked up in the same registry by the other.
    runtime::SerializationContext Context() { return {&m_World.Types(), &m_World.Assets()}; }
};

TEST_F(SkillJsonTest, FieldsAreWrittenInOrderAndReadBack) {
    Skill skill;
    skill.SetName("Slash");
    skill.SetGravity(0.5f);
    skill.SetMotion(MeleeMotion::MotionWarp);
    skill.Strike().SetPredictions(4);
    // The instruction is held through a pointer to its base, so the round trip also has to carry
    // its concrete type.
    skill.OnHitInstructions().Add(std::make_unique<testing::RecordingInstruction>("hit"));
    const runtime::WriteResult written = runtime::WriteJson(skill, Context());
    ASSERT_TRUE(written) << written.message;
    std::vector<std::string> members;
    for (const auto& [key, value] : written.value.items())
        members.push_back(key);
    // Comparing vectors makes the order count: moving a field in the serialized layout fails here
    // even if reading by name would still succeed.
    EXPECT_EQ(members,
              (std::vector<std::string>{"m_Name",          "m_Title",         "m_Description",
                                        "m_Icon",          "m_Color",         "m_Charge",
                                        "m_Strike",        "m_Trail",         "m_Effects",
                                        "m_Animation",     "m_Mask",          "m_Motion",
                                        "m_SyncReaction",  "m_Gravity",       "m_TransitionIn",
                                        "m_TransitionOut", "m_MeleeSequence", "m_SpeedAnticipation",
                                        "m_SpeedStrike",   "m_SpeedRecovery", "m_CanBlock",
                                        "m_CanParry",      "m_PoiseArmor",    "m_PoiseDamage",
                                        "m_Power",         "m_OnStart",       "m_OnFinish",
                                        "m_CanHit",        "m_OnHit",         "EditorModelPath"}));
    EXPECT_EQ(written.value.at("m_Strike").at("m_Id"), "striker-id");

    Skill read;
    const runtime::ReadResult result = runtime::ReadJson(written.value, read, {Context(), {}, {}});
    ASSERT_TRUE(result) << result.message;
    EXPECT_EQ(read.Gravity(), 0.5f);
    EXPECT_EQ(read.Motion(), MeleeMotion::MotionWarp);
    EXPECT_EQ(read.Strike().Predictions(), 4);
    // Writing the read skill again and comparing whole documents covers the fields that have no
    // expectation of their own, such as the name and the instruction list.
    EXPECT_EQ(runtime::WriteJson(read, Context()).value, written.value);
}

struct RatioCase {
    float t;
    bool expected;
};

class SkillCancelTest : public ::testing::TestWithParam<RatioCase> {};

// CanCancel answers true outside the clip and false within it, which is the reverse of the root
// motion marks, where reaching the clip is what allows something.
TEST_P(SkillCancelTest, TheDefaultCancelClipForbidsCancellingInsideItsSpan) {
    EXPECT_EQ(Skill().CanCancel(GetParam().t, ONES), GetParam().expected);
}

// The span runs from about 0.2 to 0.7: 0.1 lies before it and 0.75 after it. The two long literals
// are the next floats above 0.2f and 0.7f, and both still count as inside.
INSTANTIATE_TEST_SUITE_P(DefaultClip, SkillCancelTest,
                         ::testing::Values(RatioCase{0.1f, true}, RatioCase{0.20000002f, false},
                                           RatioCase{0.3f, false}, RatioCase{0.6f, false},
                                           RatioCase{0.70000005f, false}, RatioCase{0.75f, true}));

TEST(SkillTest, WithoutTheirClipsEveryMarkAllows) {
    Skill skill;
    // The sequence is taken by reference, so the removals below change the skill that is queried
    // afterwards.
    MeleeSequence& sequence = skill.MeleeSequence().Value();
    ASSERT_TRUE(sequence.GetTrack<TrackMeleeCancel>()->RemoveClip(0));
    ASSERT_TRUE(sequence.GetTrack<TrackMeleeRootMotionPosition>()->RemoveClip(0));
    ASSERT_TRUE(sequence.GetTrack<TrackMeleeMotionWarping>()->RemoveClip(0));
    // With the default clips these times would give other answers: 0.5 lies in the cancel span,
    // 0.0 comes before the root motion mark, and 0.1 is a third of the way through the warp
    // window.
    EXPECT_TRUE(skill.CanCancel(0.5f, ONES));
    EXPECT_TRUE(skill.CanUseRootMotionPosition(0.0f, ONES));
    EXPECT_EQ(skill.MotionWarpingRatio(0.1f, ONES, {}), -1.0f);
    EXPECT_EQ(skill.GetMotionWarp(), nullptr);
}

// The mark itself still forbids: position is refused at exactly 0.3 and allowed at 0.31. Rotation
// has its own track and is checked separately.
TEST(SkillTest, RootMotionIsAllowedOnlyPastItsMark) {
    const Skill skill;
    EXPECT_FALSE(skill.CanUseRootMotionPosition(0.0f, ONES));
    EXPECT_FALSE(skill.CanUseRootMotionPosition(0.3f, ONES));
    EXPECT_TRUE(skill.CanUseRootMotionPosition(0.31f, ONES));
    EXPECT_FALSE(skill.CanUseRootMotionRotation(0.3f, ONES));
    EXPECT_TRUE(skill.CanUseRootMotionRotation(0.9f, ONES));
    // A faster anticipation reaches the mark sooner on the speed-adjusted timeline.
    const AttackSpeed fast{3.0f, 1.0f, 1.0f};
    // At triple speed the 0.3 of anticipation takes 0.1, so the mark falls at 0.1, or at 0.125 as
    // a share of the shortened total of 0.8. Either way 0.2 is past it, though at unit speed it
    // would be refused.
    EXPECT_TRUE(skill.CanUseRootMotionPosition(0.2f, fast));
}

// Both ends belong to the window, and inside it the ratio is linear: 0.15 / 0.3 = 0.5. Past the
// end the result is -1, a value no real ratio takes, so callers must test for it before blending.
TEST(SkillTest, MotionWarpingRatioRunsFromZeroToOneAcrossItsWindow) {
    const Skill skill;  // default window (0, 0.3)
    EXPECT_EQ(skill.MotionWarpingRatio(0.0f, ONES, {}), 0.0f);
    EXPECT_FLOAT_EQ(skill.MotionWarpingRatio(0.15f, ONES, {}), 0.5f);
    EXPECT_EQ(skill.MotionWarpingRatio(0.3f, ONES, {}), 1.0f);
    EXPECT_EQ(skill.MotionWarpingRatio(0.31f, ONES, {}), -1.0f);
    EXPECT_NE(skill.GetMotionWarp(), nullptr);
}

TEST(SkillTest, DurationsFollowTheAnimationAndThePhaseSpeeds) {
    Skill skill;
    // Without an animation there is no length to divide among the phases, so the total is zero
    // whatever the speeds.
    EXPECT_EQ(skill.GetDuration(ONES).Total(), 0.0f);
    skill.SetAnimation(std::make_shared<runtime::AnimationClip>("Slash", 1.0f));
    // The one-second clip splits into 0.3, 0.3 and 0.4 s. Each part is divided by its own phase
    // speed, so doubling the strike speed gives 0.3 / 2 = 0.15 and leaves the other two alone.
    const AttackDuration duration = skill.GetDuration({1.0f, 2.0f, 1.0f});
    EXPECT_FLOAT_EQ(duration.Anticipation(), 0.3f);
    EXPECT_FLOAT_EQ(duration.Strike(), 0.15f);
    EXPECT_FLOAT_EQ(duration.Recovery(), 0.4f);
}

TEST(SkillStrikeTest, UseStrikerPicksAllNoneOrTheMatchingIdentifier) {
    SkillStrike strike;
    const int other = SkillStrike::IdHash("sword-tip");
    // A new strike accepts a striker with an unrelated identifier, so the default is to use them
    // all.
    EXPECT_TRUE(strike.UseStriker(other));
    strike.SetUseStrikers(MeleeStrikers::None);
    EXPECT_FALSE(strike.UseStriker(other));
    strike.SetUseStrikers(MeleeStrikers::ById);
    EXPECT_FALSE(strike.UseStriker(other));
    EXPECT_TRUE(strike.UseStriker(SkillStrike::IdHash("striker-id")));
    // A value outside the enumeration throws instead of falling back to one of the three modes.
    strike.SetUseStrikers(static_cast<MeleeStrikers>(7));
    EXPECT_THROW((void)strike.UseStriker(other), runtime::ArgumentOutOfRangeError);
    // The setter raises 0 to 1, so a strike keeps at least one prediction.
    strike.SetPredictions(0);
    EXPECT_EQ(strike.Predictions(), 1);
}

}  // namespace
}  // namespace riposte::melee::test
