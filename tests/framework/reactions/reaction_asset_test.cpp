/*
 * Checks that a ReactionAsset plays its animation on a character and reports its settings in the
 * ReactionResult. CanRun and Run apply the same conditions: with no animation or a dead character,
 * Run starts no gesture and returns the empty result. The JSON test covers the saved form of the
 * asset without a character.
 */
#include "platform/framework/reactions/reaction_asset.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/characters/character_host.h"
#include "platform/framework/framework_types.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "support/character_fixture.h"

namespace riposte::framework {
namespace {

class ReactionAssetTest : public testing::CharacterFixture {
protected:
    // Speed and gravity differ from the empty result's 1, so a result that ignored the asset would
    // show.
    ReactionAssetTest() {
        m_Reaction->SetAnimation(m_Clip);
        m_Reaction->SetSpeed(2.0f);
        m_Reaction->SetCancelTime(0.3f);
        m_Reaction->SetGravity(0.5f);
    }

    std::shared_ptr<runtime::AnimationClip> m_Clip =
        std::make_shared<runtime::AnimationClip>("Flinch", 1.5f);
    std::shared_ptr<ReactionAsset> m_Reaction = std::make_shared<ReactionAsset>();
};

TEST_F(ReactionAssetTest, RunPlaysTheAnimationAndReportsItself) {
    ASSERT_TRUE(m_Reaction->CanRun(m_Character, {}, {}));
    const ReactionResult result = m_Reaction->Run(m_Character, {}, {{1.0f, 0.0f, 0.0f}, 2.0f});
    EXPECT_EQ(result.Reaction(), m_Reaction);
    // The length is that of the clip itself, not the 0.75 seconds it takes at speed 2.
    EXPECT_EQ(result.Length(), 1.5f);
    EXPECT_EQ(result.Speed(), 2.0f);
    EXPECT_EQ(result.CancelTime(), 0.3f);
    EXPECT_EQ(result.Gravity(), 0.5f);
    ASSERT_TRUE(m_Character.GetGestures().IsPlaying(*m_Clip));
    EXPECT_EQ(m_Character.GetGestures().Find(*m_Clip)->Speed(), 2.0f);
}

TEST_F(ReactionAssetTest, NothingRunsWithoutAnAnimationOrOnADeadCharacter) {
    m_Character.SetDead(true);
    EXPECT_FALSE(m_Reaction->CanRun(m_Character, {}, {}));
    EXPECT_EQ(m_Reaction->Run(m_Character, {}, {}).Reaction(), nullptr);
    // The character is revived so that the missing animation is the only reason left to refuse.
    m_Character.SetDead(false);
    const ReactionAsset empty;
    EXPECT_FALSE(empty.CanRun(m_Character, {}, {}));
    EXPECT_EQ(empty.Run(m_Character, {}, {}).Reaction(), nullptr);
    // Neither refused run may leave a gesture behind.
    EXPECT_FALSE(m_Character.GetGestures().IsPlaying());
}

TEST(ReactionResultTest, TheEmptyResultHasNoReaction) {
    const ReactionResult result;
    EXPECT_EQ(result.Reaction(), nullptr);
    // Speed and gravity default to 1, which changes nothing when used as a factor.
    EXPECT_EQ(result.Speed(), 1.0f);
    EXPECT_EQ(result.Gravity(), 1.0f);
}

TEST(ReactionAssetJsonTest, FieldsRoundTrip) {
    ReactionAsset reaction;
    reaction.SetName("Flinch");
    reaction.SetTransitionOut(0.4f);
    const runtime::WriteResult written = runtime::WriteJson(reaction);
    ASSERT_TRUE(written) << written.message;
    // This field was never set, so the default is written too.
    EXPECT_EQ(written.value.at("m_TransitionIn").get<float>(), 0.1f);
    EXPECT_EQ(written.value.at("m_TransitionOut").get<float>(), 0.4f);
    ReactionAsset read;
    ASSERT_TRUE(runtime::ReadJson(written.value, read));
    EXPECT_EQ(read.TransitionOut(), 0.4f);
    // Comparing the whole documents also covers the fields not checked by name above.
    EXPECT_EQ(runtime::WriteJson(read).value, written.value);
}

}  // namespace
}  // namespace riposte::framework
