/*
 * Runs a shield's block response directly, without a strike passing through the guard first. The
 * fixture fills that response with a reaction, a pooled effect and an instruction, and each case
 * calls Run and looks at the three traces they leave: the character's gesture, the last effect
 * instance built and the journal. Frames last a quarter second, so the effect's lifetime is
 * counted in steps.
 */
#include "melee/shield/shield_response.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "melee/shield/shield_fixture.h"
#include "melee/skill/skill_effects.h"
#include "platform/framework/effects/framework_services.h"
#include "platform/framework/effects/object_pools.h"
#include "platform/framework/reactions/reaction_asset.h"
#include "platform/runtime/resources/object_template.h"
#include "platform/runtime/scene/transform.h"

namespace riposte::melee::test {
namespace {

using EffectGetter = FixedGetter<std::shared_ptr<runtime::ObjectTemplate>>;

// The block response of the fixture's shield with a reaction, the effect "Spark" (which
// remembers the last instance built) and an instruction that takes one frame.
class ShieldResponseTest : public ShieldFixture {
protected:
    static constexpr glm::vec3 RIGHT{1.0f, 0.0f, 0.0f};

    // Only the block response is filled; the parry and break responses keep their defaults, and
    // the last case relies on that.
    ShieldResponseTest() {
        m_Reaction->SetAnimation(m_Stagger);
        Response().SetReaction(m_Reaction);
        Response().SetEffect(EffectGetter::Create(m_Spark));
        Response().Instructions().Add(std::make_unique<testing::RecordingInstruction>("block", 1));
    }

    TShieldResponse& Response() { return m_Shield->Block(); }
    // The block result and strike are fixed, so only the args decide who reacts and whose journal
    // is written.
    void Run(const framework::ScriptArgs& args) {
        Response().Run(args, {true, POINT, 0.5f, framework::BlockOutcome::Block}, {RIGHT, 4.0f});
    }
    framework::ObjectPools& Pools() {
        return framework::FrameworkServices::Get<framework::ObjectPools>(m_World);
    }

    std::shared_ptr<runtime::AnimationClip> m_Stagger =
        std::make_shared<runtime::AnimationClip>("Stagger", 1.0f);
    std::shared_ptr<framework::ReactionAsset> m_Reaction =
        std::make_shared<framework::ReactionAsset>();
    runtime::SceneObject* m_Built = nullptr;
    // The callback captures this and writes m_Built whenever the template builds an instance, so
    // the template must not be instantiated after the fixture is gone.
    std::shared_ptr<runtime::ObjectTemplate> m_Spark = std::make_shared<runtime::ObjectTemplate>(
        "Spark", [this](runtime::SceneObject& root) { m_Built = &root; });
};

TEST_F(ShieldResponseTest, TheDefenderReactsTheEffectSpawnsAndTheInstructionsStart) {
    Run(DefenderArgs());
    EXPECT_TRUE(m_Character.GetGestures().IsPlaying(*m_Stagger));
    ASSERT_NE(m_Built, nullptr);
    EXPECT_TRUE(m_Built->ActiveSelf());
    EXPECT_EQ(m_Built->GetTransform().Position(), POINT);
    const glm::quat expected = SkillEffects::GetRotation(RIGHT);
    // The dot product of two unit quaternions is 1 when they are the same rotation, so one
    // comparison covers all four components.
    EXPECT_NEAR(glm::dot(m_Built->GetTransform().Rotation(), expected), 1.0f, 1e-6f);
    // Started, not awaited: the run returned while its instruction waits for a frame.
    EXPECT_EQ(m_Journal.Labels(), std::vector<std::string>{"block"});
    Step();
    EXPECT_EQ(m_Journal.Labels(), (std::vector<std::string>{"block", "block done"}));
}

TEST_F(ShieldResponseTest, EffectsArePooledFiveAtATimeForFiveSeconds) {
    for (int i = 0; i < 6; ++i)
        Run(DefenderArgs());
    // Six runs leave a count of five: the sixth does not make the pool grow.
    EXPECT_EQ(Pools().Count(*m_Spark), 5);
    runtime::SceneObject* last = m_Built;
    Step(19);  // 4.75 s
    EXPECT_TRUE(last->ActiveSelf());
    // 19 + 2 frames make 5.25 s, past the five-second lifetime; 4.75 s was still short of it.
    Step(2);
    EXPECT_FALSE(last->ActiveSelf());
}

TEST_F(ShieldResponseTest, MissingPartsAreSkipped) {
    // A defender without a character: no reaction, but the effect and instructions still play.
    testing::InstructionJournal& journal = m_Attacker.AddComponent<testing::InstructionJournal>();
    // The attacker takes the part of self here, so the instruction writes to the journal just
    // added to it, not to m_Journal.
    Run({&m_Attacker, &m_Object});
    EXPECT_FALSE(m_Character.GetGestures().IsPlaying());
    EXPECT_NE(m_Built, nullptr);
    EXPECT_EQ(journal.Labels(), std::vector<std::string>{"block"});

    // An empty response does nothing at all.
    m_Built = nullptr;
    // m_Built had to be cleared first because the run above set it; otherwise the null check below
    // would prove nothing.
    m_Shield->Parry().Run(DefenderArgs(), {true, POINT, 0.1f, framework::BlockOutcome::Parry},
                          {RIGHT, 4.0f});
    EXPECT_FALSE(m_Character.GetGestures().IsPlaying());
    EXPECT_EQ(m_Built, nullptr);
    EXPECT_TRUE(m_Journal.Labels().empty());
}

}  // namespace
}  // namespace riposte::melee::test
