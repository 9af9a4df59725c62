#include "melee/visual_scripting/events/event_melee_hit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../duel_fixture.h"
#include "platform/framework/triggers/trigger.h"
#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"
#include "support/target_journal_instruction.h"

namespace riposte::melee {
namespace {

using Journal = std::vector<std::string>;

// A prop with a collider and an "On Melee Hit" trigger, and no other component.
class EventMeleeHitTest : public ::testing::Test {
protected:
    EventMeleeHitTest() {
        m_Prop.AddComponent<runtime::SphereCollider>();
        m_Prop.AddComponent<framework::Trigger>(std::make_unique<EventMeleeHit>(),
                                                testing::TargetJournalInstruction::List(m_Runs));
    }

    Journal m_Runs;  // outlives the world
    runtime::World m_World;
    runtime::SceneObject& m_Attacker = m_World.CreateObject("attacker");
    runtime::SceneObject& m_Prop = m_World.CreateObject("prop");
};

TEST_F(EventMeleeHitTest, TheHitCommandRunsTheTriggerWithTheAttackerAsTarget) {
    framework::TriggerCommand::Send(m_Prop, {EventMeleeHit::COMMAND_HIT, &m_Attacker});
    EXPECT_EQ(m_Runs, Journal{"attacker"});
    framework::TriggerCommand::Send(m_Prop, {EventMeleeHit::COMMAND_HIT, nullptr});
    EXPECT_EQ(m_Runs, (Journal{"attacker", "none"}));
}

TEST_F(EventMeleeHitTest, OtherCommandsAreIgnored) {
    framework::TriggerCommand::Send(
        m_Prop, {framework::TriggerCommand::IdOf("on-melee-block"), &m_Attacker});
    EXPECT_TRUE(m_Runs.empty());
}

// The attacker swings a body striker 1 m ahead of it; a prop stands within its reach, between
// the two characters, with a collider and an "On Melee Hit" trigger but no CanHit component.
class EventMeleeHitStrikeTest : public test::DuelFixture {
protected:
    EventMeleeHitStrikeTest() {
        AddStriker(m_AttackerObject, "fist", {0.0f, 0.0f, 1.0f});
        m_Prop.GetTransform().SetPosition({0.6f, 0.0f, 1.0f});
        AddBody(m_Prop);
        m_Prop.AddComponent<framework::Trigger>(std::make_unique<EventMeleeHit>(),
                                                testing::TargetJournalInstruction::List(m_Runs));
    }
    // One whole slash, from the press until the attacker is idle again.
    void Slash() {
        StartSlash();
        StepUntil(MeleePhase::None);
    }

    Journal m_Runs;  // outlives the world
    runtime::SceneObject& m_Prop = m_World.CreateObject("prop");
};

TEST_F(EventMeleeHitStrikeTest, AStrikeFiresItOncePerSkillRunPerStruckObject) {
    StartSlash();
    StepUntil(MeleePhase::Strike);
    EXPECT_EQ(m_Runs, Journal{"attacker"});
    StepUntil(MeleePhase::None);
    EXPECT_EQ(m_Runs, Journal{"attacker"});  // touched on every strike update, run once
    Slash();
    EXPECT_EQ(m_Runs, (Journal{"attacker", "attacker"}));
}

TEST(EventMeleeHitDeclaration, NeedsAColliderAndListensForOnMeleeHit) {
    EXPECT_TRUE(EventMeleeHit().RequiresCollider());
    EXPECT_EQ(EventMeleeHit::COMMAND_HIT, framework::TriggerCommand::IdOf("on-melee-hit"));
}

}  // namespace
}  // namespace riposte::melee
