/*
 * Follows gestures from cross-fade to removal on a clock that advances 0.25 s a step. Each
 * cross-fade adds a record, which waits out its delay, advances its clip time at its speed, and
 * leaves the list when its duration or its fade-out is over. Tests look a gesture up again after
 * each step, because the step may have removed it.
 */
#include "platform/framework/animation/gestures.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

class GesturesTest : public testing::CharacterFixture {
protected:
    GesturesTest() { Step(); }  // the clock reads 0.25, so start times differ from 0

    void Play(const std::shared_ptr<runtime::AnimationClip>& clip, const GestureConfig& config,
              bool stopPrevious = false) {
        m_Gestures.CrossFade(clip, m_Mask, BlendMode::Blend, config, stopPrevious);
    }

    Gestures& m_Gestures = m_Character.GetGestures();
    std::shared_ptr<BoneMask> m_Mask = std::make_shared<BoneMask>();
    std::shared_ptr<runtime::AnimationClip> m_Slash =
        std::make_shared<runtime::AnimationClip>("Slash", 1.0f);
    std::shared_ptr<runtime::AnimationClip> m_Thrust =
        std::make_shared<runtime::AnimationClip>("Thrust", 2.0f);
};

TEST_F(GesturesTest, PlaysAfterItsDelayAtItsSpeedUntilItsDurationOfClipTime) {
    // The delay comes first, then the duration, speed, root motion and the two transitions. The
    // clock reads 0.25, so a delay of 0.25 makes the start time 0.5.
    const GestureConfig config(0.25f, 0.0f, 2.0f, true, 0.1f, 0.3f);
    Play(m_Slash, config);

    const GesturePlay* gesture = m_Gestures.Find(*m_Slash);
    ASSERT_NE(gesture, nullptr);
    EXPECT_EQ(gesture->Clip(), m_Slash);
    EXPECT_EQ(gesture->Mask(), m_Mask);
    EXPECT_EQ(gesture->Mode(), BlendMode::Blend);
    EXPECT_EQ(gesture->Config().TransitionOut(), 0.3f);
    EXPECT_TRUE(gesture->Config().RootMotion());
    EXPECT_EQ(gesture->Duration(), 1.0f);  // a duration of 0 plays the whole clip
    EXPECT_EQ(gesture->StartTime(), 0.5);
    EXPECT_FALSE(m_Gestures.IsPlaying(*m_Slash));

    Step();  // 0.5: the delay has just passed
    EXPECT_TRUE(m_Gestures.IsPlaying(*m_Slash));
    EXPECT_EQ(m_Gestures.Find(*m_Slash)->ClipTime(), 0.0f);
    Step();
    // 0.25 s at speed 2 is 0.5 of clip time, so one more step reaches the duration of 1.
    EXPECT_EQ(m_Gestures.Find(*m_Slash)->ClipTime(), 0.5f);
    Step();  // the clip time reaches its duration
    EXPECT_EQ(m_Gestures.Find(*m_Slash), nullptr);
    EXPECT_FALSE(m_Gestures.IsPlaying());
}

TEST_F(GesturesTest, AStopTakesEffectAfterItsDelayAndEndsAfterItsFadeOut) {
    Play(m_Thrust, GestureConfig());
    // 0.25 s of delay and 0.5 s of fade-out make three steps until the record is gone.
    m_Gestures.Stop(*m_Thrust, 0.25f, 0.5f);
    m_Gestures.Stop(*m_Thrust, 0.0f, 0.0f);  // a gesture already stopping keeps its stop

    const GesturePlay* gesture = m_Gestures.Find(*m_Thrust);
    ASSERT_NE(gesture, nullptr);
    EXPECT_TRUE(gesture->IsStopping());
    EXPECT_EQ(gesture->StopDelay(), 0.25f);
    EXPECT_EQ(gesture->StopTransitionOut(), 0.5f);
    EXPECT_TRUE(m_Gestures.IsPlaying(*m_Thrust));

    Step();  // the stop takes effect: the clip time played up to it
    EXPECT_FALSE(m_Gestures.IsPlaying(*m_Thrust));
    EXPECT_EQ(m_Gestures.Find(*m_Thrust)->ClipTime(), 0.25f);
    Step();  // fading out
    // The clip time stays at 0.25 during the fade-out, because it stopped advancing when the stop
    // took effect.
    EXPECT_EQ(m_Gestures.Find(*m_Thrust)->ClipTime(), 0.25f);
    Step();
    EXPECT_EQ(m_Gestures.Find(*m_Thrust), nullptr);
}

TEST_F(GesturesTest, CrossFadeStopsEarlierGesturesOverTheNewOnesTransitionInWhenAsked) {
    Play(m_Thrust, GestureConfig());
    Play(m_Slash, GestureConfig(0.0f, 0.0f, 1.0f, false, 0.2f, 0.3f), false);
    EXPECT_FALSE(m_Gestures.Find(*m_Thrust)->IsStopping());

    const GestureConfig replacing(0.5f, 0.0f, 1.0f, false, 0.4f, 0.1f);
    // The earlier gestures take their stop from the new one: its delay of 0.5 becomes their stop
    // delay and its transition in of 0.4 their fade-out, so old and new blend over the same span.
    Play(m_Thrust, replacing, true);
    ASSERT_EQ(m_Gestures.Entries().size(), 3u);
    // Records are kept in the order they were played, so the first two are the earlier ones. One
    // of them plays the same clip as the new gesture and is stopped all the same.
    for (int i = 0; i < 2; ++i) {
        const GesturePlay& previous = m_Gestures.Entries()[static_cast<std::size_t>(i)];
        EXPECT_TRUE(previous.IsStopping());
        EXPECT_EQ(previous.StopDelay(), 0.5f);
        EXPECT_EQ(previous.StopTransitionOut(), 0.4f);
    }
    EXPECT_FALSE(m_Gestures.Find(*m_Thrust)->IsStopping());  // the latest record of the clip
}

TEST_F(GesturesTest, SetSpeedChangesTheRateOfTheGesturesOfThatClip) {
    Play(m_Thrust, GestureConfig());
    Play(m_Slash, GestureConfig());
    Step();
    m_Gestures.SetSpeed(*m_Thrust, 3.0f);
    Step();
    EXPECT_EQ(m_Gestures.Find(*m_Thrust)->Speed(), 3.0f);
    // 0.25 at speed 1 plus 0.75 at speed 3: the new speed does not apply to time already played.
    EXPECT_EQ(m_Gestures.Find(*m_Thrust)->ClipTime(), 1.0f);
    EXPECT_EQ(m_Gestures.Find(*m_Slash)->ClipTime(), 0.5f);
}

TEST_F(GesturesTest, StopAllStopsEveryGestureAndAMissingClipPlaysNothing) {
    Play(nullptr, GestureConfig());
    EXPECT_TRUE(m_Gestures.Entries().empty());

    Play(m_Thrust, GestureConfig());
    Play(m_Slash, GestureConfig());
    m_Gestures.StopAll(0.0f, 0.0f);
    EXPECT_TRUE(m_Gestures.Entries()[0].IsStopping());
    EXPECT_TRUE(m_Gestures.Entries()[1].IsStopping());
    // With no delay the gestures stop counting as playing at once, but their records stay until
    // the next step.
    EXPECT_FALSE(m_Gestures.IsPlaying());
    Step();
    EXPECT_TRUE(m_Gestures.Entries().empty());
}

}  // namespace
}  // namespace riposte::framework
