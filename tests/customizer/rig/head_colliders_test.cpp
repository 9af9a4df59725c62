/*
 * Checks that HeadColliders turns each setup entry into child objects of the head bone, two for a
 * mirrored entry and one for a plain one.
 */
#include "customizer/rig/head_colliders.h"

#include <gtest/gtest.h>

#include "platform/runtime/physics/sphere_collider.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer::test {
namespace {

class HeadCollidersTest : public ::testing::Test {
protected:
    runtime::World m_World;
    runtime::SceneObject& m_Character = m_World.CreateObject("Character");
    runtime::SceneObject& m_Head = m_World.CreateObject("head", &m_Character.GetTransform());
};

TEST_F(HeadCollidersTest, MirroredSetupMakesALeftAndARightCollider) {
    // The head's own collider has to exist before createColliders runs, because the last check
    // expects physics to ignore the pair it forms with a created sphere.
    auto& ownCollider = m_Head.AddComponent<runtime::SphereCollider>();
    auto& head = m_Head.AddComponent<HeadColliders>();
    head.colliders = {{"collider_eye", {0.03f, 0.07f, 0.03f}, true},
                      {"collider_nose", {0.0f, 0.05f, 0.08f}, false}};
    head.createColliders();
    const runtime::Transform& bone = m_Head.GetTransform();
    // The mirrored eye gives two children and the nose one. The test stops here on a wrong count,
    // since GetChild(2) below needs the third.
    ASSERT_EQ(bone.ChildCount(), 3u);
    const runtime::Transform& left = bone.GetChild(0);
    const runtime::Transform& right = bone.GetChild(1);
    EXPECT_EQ(left.GetSceneObject().GetName(), "collider_eye_l");
    EXPECT_EQ(right.GetSceneObject().GetName(), "collider_eye_r");
    EXPECT_EQ(bone.GetChild(2).GetSceneObject().GetName(), "collider_nose");
    // Mirroring flips local z only: 0.03 becomes -0.03 on the right, while x stays 0.03.
    EXPECT_FLOAT_EQ(left.LocalPosition().z, 0.03f);
    EXPECT_FLOAT_EQ(right.LocalPosition().z, -0.03f);
    EXPECT_FLOAT_EQ(right.LocalPosition().x, 0.03f);
    auto* sphere = right.GetSceneObject().GetComponent<runtime::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_FLOAT_EQ(sphere->Radius(), HeadColliders::COLLIDER_RADIUS);
    EXPECT_TRUE(m_World.GetPhysics().GetIgnoreCollision(*sphere, ownCollider));
}

}  // namespace
}  // namespace riposte::customizer::test
