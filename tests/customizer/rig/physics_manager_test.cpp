/*
 * Checks how PhysicsManager moves a character between animation, customization and ragdoll, seen
 * through enabled colliders, kinematic bodies and the animator. The PhysicsManagerTest cases add
 * the character's parts first and the manager after them, then read the state back. Turning the
 * ragdoll on gives a task that finishes only once a fixed physics step has run, so those tests
 * step the world. Turning it off finishes within the call.
 */
#include "customizer/rig/physics_manager.h"

#include "customizer/rig/head_colliders.h"
#include "customizer/ui/ui_fixture.h"
#include "platform/runtime/animation/animator.h"
#include "platform/runtime/physics/capsule_collider.h"
#include "platform/runtime/physics/rigidbody.h"
#include "platform/runtime/physics/sphere_collider.h"

namespace riposte::customizer::test {
namespace {

class PhysicsManagerTest : public ::testing::Test {
protected:
    runtime::World m_World;
    runtime::SceneObject& m_Character = m_World.CreateObject("Character");
    runtime::SceneObject& m_Head = m_World.CreateObject("head", &m_Character.GetTransform());
};

TEST_F(PhysicsManagerTest, CustomizationSetupEnablesBodyCollidersAndDisablesTheCapsule) {
    auto& capsule = m_Character.AddComponent<runtime::CapsuleCollider>();
    auto& arm = m_World.CreateObject("upperarm_l", &m_Character.GetTransform())
                    .AddComponent<runtime::SphereCollider>();
    // The arm starts disabled, so finding it enabled later proves that customizationSetup switched
    // it on.
    arm.SetEnabled(false);
    m_Head.AddComponent<HeadColliders>().colliders = {
        {"collider_chin", {0.0f, -0.05f, 0.08f}, false}};
    auto& physics = m_Character.AddComponent<PhysicsManager>();
    physics.customizationSetup();
    EXPECT_TRUE(physics.customizing);
    EXPECT_TRUE(arm.IsEnabled());
    EXPECT_FALSE(capsule.IsEnabled());
    // The one unmirrored chin entry makes one child, which shows that customizationSetup also had
    // the head create its colliders.
    ASSERT_EQ(m_Head.GetTransform().ChildCount(), 1u);
}

TEST_F(PhysicsManagerTest, BodiesStartKinematicWithTheChosenGravity) {
    auto& body = m_World.CreateObject("pelvis", &m_Character.GetTransform())
                     .AddComponent<runtime::Rigidbody>();
    auto& physics = m_Character.AddComponent<PhysicsManager>();
    // No step runs before these checks, so the body's state must be right as soon as AddComponent
    // returns.
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(body.UseGravity());
    EXPECT_FALSE(physics.ragdolling);
}

TEST_F(PhysicsManagerTest, ARagdollSwitchesTheAnimationOffAfterThePhysicsStepAndBackOn) {
    m_World.GetTime().SetFixedDeltaTime(0.1f);
    auto& animator = m_Character.AddComponent<runtime::Animator>();
    auto& physics = m_Character.AddComponent<PhysicsManager>();
    EXPECT_EQ(physics.animator.Get(), &animator);
    const runtime::Task<> task = physics.ragdoll(true);
    // The call has only begun its wait, so the animator keeps running until the physics step is
    // over.
    EXPECT_TRUE(animator.IsEnabled());
    m_World.Step(0.1f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(animator.IsEnabled());
    EXPECT_TRUE(physics.ragdoll(false).IsCompleted());
    EXPECT_TRUE(animator.IsEnabled());
}

TEST_F(PhysicsManagerTest, RagdollFalseOnACustomizingCharacterKeepsTheBodyCollidersOn) {
    auto& capsule = m_Character.AddComponent<runtime::CapsuleCollider>();
    auto& arm = m_World.CreateObject("upperarm_l", &m_Character.GetTransform())
                    .AddComponent<runtime::SphereCollider>();
    auto& physics = m_Character.AddComponent<PhysicsManager>();
    physics.customizationSetup();
    // Without customization, ragdoll(false) turns the capsule back on, as the next test shows.
    // Here customizing wins: the arm stays on and the capsule off.
    const runtime::Task<> task = physics.ragdoll(false);
    EXPECT_TRUE(task.IsCompleted());  // only a ragdoll waits for a physics step
    EXPECT_TRUE(arm.IsEnabled());
    EXPECT_FALSE(capsule.IsEnabled());
}

TEST_F(PhysicsManagerTest, RagdollWaitsForTheNextPhysicsStepThenFreesTheBodies) {
    m_World.GetTime().SetFixedDeltaTime(0.1f);
    auto& capsule = m_Character.AddComponent<runtime::CapsuleCollider>();
    auto& body = m_World.CreateObject("pelvis", &m_Character.GetTransform())
                     .AddComponent<runtime::Rigidbody>();
    // A nonzero spin gives the zero check below something to detect when the body is freed.
    body.SetAngularVelocity({1.0f, 2.0f, 3.0f});
    auto& physics = m_Character.AddComponent<PhysicsManager>();
    const runtime::Task<> task = physics.ragdoll(true);
    EXPECT_FALSE(task.IsDone());
    m_World.Step(0.05f);  // no fixed step yet
    EXPECT_TRUE(body.IsKinematic());
    // The two halves add up to one fixed step, 0.05 + 0.05 = 0.1, and only then does the task
    // finish.
    m_World.Step(0.05f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0f));
    EXPECT_FALSE(capsule.IsEnabled());

    const runtime::Task<> back = physics.ragdoll(false);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(capsule.IsEnabled());
}

// The customizer sets up its rig when it has a user interface.
class CustomizerRigTest : public UiFixture {};

TEST_F(CustomizerRigTest, InitializeWithAPanelRunsTheCustomizationSetup) {
    // The builder adds nothing, because having a panel is enough to trigger the setup. Panel and
    // manager are both in place before Start.
    SetPanel([](runtime::SceneObject&) {});
    auto& physics = m_Character.AddComponent<PhysicsManager>();
    Start();
    EXPECT_TRUE(physics.customizing);
}

}  // namespace
}  // namespace riposte::customizer::test
