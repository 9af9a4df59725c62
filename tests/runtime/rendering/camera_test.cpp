/*
 * Checks how a camera turns screen points into world rays, which field of view values it accepts
 * and how the main camera is looked up. The fixture gives a world a 200 by 100 screen and one
 * untagged camera, and the tests move, turn or tag objects before asking.
 */
#include "platform/runtime/rendering/camera.h"

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/rotation.h"
#include "platform/runtime/world/world.h"

namespace riposte::runtime {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // Fixes the aspect ratio at 2 and the screen centre at (100, 50), which the expected rays rely
    // on.
    CameraTest() { m_World.GetScreen().SetSize(200, 100); }

    // Must be declared before the two references, whose initialisers create their objects in it.
    World m_World;
    SceneObject& m_Object = m_World.CreateObject("Camera");
    Camera& m_Camera = m_Object.AddComponent<Camera>();
};

TEST_F(CameraTest, CentreRayLooksForwardAndCornersSpreadByTheFieldOfView) {
    // The angle is the full vertical one: half of it is 45 degrees, whose tangent is 1.
    m_Camera.SetFieldOfView(90.0f);
    m_Object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    const Ray centre = m_Camera.ScreenPointToRay({100.0f, 50.0f});
    EXPECT_EQ(centre.origin, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(centre.direction.z, 1.0f, 1e-6f);
    // The top edge is 45 degrees up; the right edge reaches twice as far (aspect 2).
    const Ray top = m_Camera.ScreenPointToRay({100.0f, 100.0f});
    EXPECT_NEAR(top.direction.y, top.direction.z, 1e-6f);
    const Ray right = m_Camera.ScreenPointToRay({200.0f, 50.0f});
    EXPECT_NEAR(right.direction.x, 2.0f * right.direction.z, 1e-5f);
}

TEST_F(CameraTest, RayFollowsTheCamerasRotation) {
    // A quarter turn about Y carries the forward axis +Z onto +X.
    m_Object.GetTransform().SetRotation(EulerToQuaternion({0.0f, 90.0f, 0.0f}));
    const Ray ray = m_Camera.ScreenPointToRay({100.0f, 50.0f});
    EXPECT_NEAR(ray.direction.x, 1.0f, 1e-5f);
}

TEST_F(CameraTest, FieldOfViewOutsideTheOpenRangeIsAnArgumentError) {
    EXPECT_THROW(m_Camera.SetFieldOfView(0.0f), ArgumentError);
    EXPECT_THROW(m_Camera.SetFieldOfView(180.0f), ArgumentError);
}

TEST_F(CameraTest, MainIsTheFirstActiveTaggedCamera) {
    // The fixture's camera is active but has no tag, so it doesn't count.
    EXPECT_EQ(Camera::FindMain(m_World), nullptr);
    SceneObject& parent = m_World.CreateObject("Rig");
    SceneObject& tagged = m_World.CreateObject("Main", &parent.GetTransform());
    tagged.SetTag(Camera::MAIN_CAMERA_TAG);
    Camera& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::FindMain(m_World), &main);
    main.SetEnabled(false);
    EXPECT_EQ(Camera::FindMain(m_World), nullptr);
}

}  // namespace
}  // namespace riposte::runtime
