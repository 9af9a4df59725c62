#include "customizer/rig/physics_manager.h"

#include "customizer/rig/head_colliders.h"
#include "customizer/ui/ui_fixture.h"
#include "platform/runtime/physics/capsule_collider.h"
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
    arm.SetEnabled(false);
    m_Head.AddComponent<HeadColliders>().colliders = {
        {"collider_chin", {0.0f, -0.05f, 0.08f}, false}};
    auto& physics = m_Character.AddComponent<PhysicsManager>();
    physics.customizationSetup();
    EXPECT_TRUE(physics.customizing);
    EXPECT_TRUE(arm.IsEnabled());
    EXPECT_FALSE(capsule.IsEnabled());
    ASSERT_EQ(m_Head.GetTransform().ChildCount(), 1u);
}

// The customizer sets up its rig when it has a user interface.
class CustomizerRigTest : public UiFixture {};

TEST_F(CustomizerRigTest, InitializeWithAPanelRunsTheCustomizationSetup) {
    SetPanel([](runtime::SceneObject&) {});
    auto& physics = m_Character.AddComponent<PhysicsManager>();
    Start();
    EXPECT_TRUE(physics.customizing);
}

}  // namespace
}  // namespace riposte::customizer::test
