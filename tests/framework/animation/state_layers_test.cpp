/*
 * Checks which states count as playable and how each numbered layer holds one state at a time.
 * Setting a valid state replaces the layer's current one, and a stop empties the layer after its
 * delay and fade-out. The layer tests use a character whose clock advances 0.25 s a step.
 */
#include "platform/framework/animation/state_layers.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_reader.h"
#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

// An empty asset is enough, since validity only asks whether an asset is present.
struct PoseAsset final : runtime::Asset {};

class StateLayersTest : public testing::CharacterFixture {
protected:
    StateLayers& m_Layers = m_Character.GetStateLayers();
    StateData m_Pose = StateData::FromStateAsset(std::make_shared<PoseAsset>());
    StateData m_Guard =
        StateData::FromClip(std::make_shared<runtime::AnimationClip>("Guard", 1.0f));
};

TEST(StateData, IsValidWhenItsKindHasSomethingToPlay) {
    const auto clip = std::make_shared<runtime::AnimationClip>("Idle", 1.0f);
    const auto asset = std::make_shared<PoseAsset>();
    // A default StateData is of kind State but has no asset, so there is nothing to play.
    EXPECT_FALSE(StateData().IsValid());
    EXPECT_EQ(StateData().Type(), StateData::StateType::State);
    EXPECT_TRUE(StateData::FromClip(clip).IsValid());
    EXPECT_FALSE(StateData::FromClip(nullptr).IsValid());
    EXPECT_TRUE(StateData::FromController(asset).IsValid());
    EXPECT_FALSE(StateData::FromController(nullptr).IsValid());
    EXPECT_TRUE(StateData::FromStateAsset(asset).IsValid());
    EXPECT_EQ(StateData::FromController(asset).Type(), StateData::StateType::RuntimeController);
}

TEST_F(StateLayersTest, RecordsTheStateOfEachLayerAndReplacesIt) {
    m_Layers.SetState(m_Pose, 6, BlendMode::Blend, StateConfig(0.15f, 1.0f, 1.0f, 0.1f, 0.25f));
    // Every value differs from layer 6's, so mixed-up layers would show. The first three numbers
    // are the delay in, speed and weight, and the last is the transition out.
    m_Layers.SetState(m_Guard, 7, BlendMode::Additive, StateConfig(0.0f, 2.0f, 0.5f, 0.2f, 0.3f));

    const StateLayerPlay* charge = m_Layers.Find(6);
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->State().Asset(), m_Pose.Asset());
    EXPECT_EQ(charge->Mode(), BlendMode::Blend);
    EXPECT_EQ(charge->Config().DelayIn(), 0.15f);
    EXPECT_EQ(charge->Config().TransitionOut(), 0.25f);
    const StateLayerPlay* guard = m_Layers.Find(7);
    ASSERT_NE(guard, nullptr);
    EXPECT_EQ(guard->State().Clip(), m_Guard.Clip());
    EXPECT_EQ(guard->Config().Speed(), 2.0f);
    EXPECT_EQ(guard->Config().Weight(), 0.5f);
    EXPECT_FALSE(m_Layers.IsPlaying(5));

    m_Layers.SetState(m_Guard, 6, BlendMode::Blend, StateConfig());
    EXPECT_EQ(m_Layers.Find(6)->State().Clip(), m_Guard.Clip());
    // An invalid state is ignored and does not clear the layer. Emptying one takes Stop.
    m_Layers.SetState(StateData(), 6, BlendMode::Blend, StateConfig());  // nothing to play
    EXPECT_EQ(m_Layers.Find(6)->State().Clip(), m_Guard.Clip());
}

TEST_F(StateLayersTest, AStoppedLayerPlaysOnForItsDelayAndFadeOutThenEmpties) {
    m_Layers.SetState(m_Pose, 6, BlendMode::Blend, StateConfig());
    // 0.25 + 0.25 = 0.5 s, which is two steps. Unlike a gesture, a layer still counts as playing
    // while it fades out.
    m_Layers.Stop(6, 0.25f, 0.25f);
    m_Layers.Stop(6, 0.0f, 0.0f);  // already stopping: the first stop holds
    m_Layers.Stop(3, 0.0f, 0.0f);  // an empty layer: nothing

    ASSERT_TRUE(m_Layers.IsPlaying(6));
    EXPECT_TRUE(m_Layers.Find(6)->IsStopping());
    EXPECT_EQ(m_Layers.Find(6)->StopDelay(), 0.25f);
    EXPECT_EQ(m_Layers.Find(6)->StopTransitionOut(), 0.25f);
    EXPECT_FALSE(m_Layers.IsPlaying(3));
    Step();
    // Would already be false if the second Stop, with its zero times, had replaced the first.
    EXPECT_TRUE(m_Layers.IsPlaying(6));
    Step();
    EXPECT_FALSE(m_Layers.IsPlaying(6));
    EXPECT_EQ(m_Layers.Find(6), nullptr);
}

TEST_F(StateLayersTest, AStrayStateTypeIsOutOfRange) {
    StateData stray;
    // Reading accepts 9 although no state type has that value. The error only appears when IsValid
    // has to choose by type.
    ASSERT_TRUE(runtime::ReadJsonText(R"({"m_Type": 9})", stray, "pose.json").ok);
    EXPECT_THROW((void)stray.IsValid(), runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::framework
