/*
 * Feeds simulated mouse and keyboard input to a camera controller and checks its zoom target, its
 * rotation and where it puts the camera. Input is set on the World's devices and read when Step
 * runs the next frame, so the tests alternate input with steps. The fixture's speeds bring the
 * camera to its target in one frame, so the expected numbers are end values and not points along a
 * smoothed move.
 */
#include "customizer/camera/camera_controller.h"

#include <gtest/gtest.h>

#include "platform/runtime/math/rotation.h"
#include "platform/runtime/world/world.h"

namespace riposte::customizer::test {
namespace {

// A controller under a rig parent at the origin, with its camera as a child.
class CameraControllerTest : public ::testing::Test {
protected:
    // panSpeed is set to the inverse of this, so panSpeed × FRAME is 1: one step covers the whole
    // distance.
    static constexpr float FRAME = 0.1f;

    CameraControllerTest() {
        m_Camera.AddComponent<runtime::Camera>();
        // The camera reaches its target position within one frame.
        m_Controller.panSpeed = 1.0f / FRAME;
        // At 0 the drag test finds the whole turn, and later the whole reset, done after one
        // frame.
        m_Controller.rotateSpeed = 0.0f;
    }
    void Step() { m_World.Step(FRAME); }
    void Scroll(float notches) {
        m_World.GetInput().GetMouse().Scroll({0.0f, notches});
        Step();
    }
    runtime::Mouse& Mouse() { return m_World.GetInput().GetMouse(); }

    // Declared first because the references below are created from it, in declaration order.
    runtime::World m_World;
    runtime::SceneObject& m_Rig = m_World.CreateObject("Rig");
    runtime::SceneObject& m_Root = m_World.CreateObject("Controller", &m_Rig.GetTransform());
    CameraController& m_Controller = m_Root.AddComponent<CameraController>();
    runtime::SceneObject& m_Camera = m_World.CreateObject("Camera", &m_Root.GetTransform());
};

TEST_F(CameraControllerTest, ScrollingDownZoomsOutByAFifthUpToOne) {
    Step();
    // Each notch multiplies by 1.2 from the starting 0.5; the fourth would give 1.0368 and is held
    // at 1.
    const float expected[] = {0.6f, 0.72f, 0.864f, 1.0f, 1.0f};
    for (float zoom : expected) {
        Scroll(-1.0f);
        EXPECT_FLOAT_EQ(m_Controller.zoomTarget, zoom);
    }
}

TEST_F(CameraControllerTest, ScrollingUpGoesBelowTheZoomOutMinimum) {
    m_Controller.zoomTarget = 0.05f;
    Step();
    Scroll(1.0f);
    // One notch up multiplies by 0.8, and 0.05 limits only the way out: 0.05 × 0.8 = 0.04.
    EXPECT_FLOAT_EQ(m_Controller.zoomTarget, 0.04f);
}

TEST_F(CameraControllerTest, ScrollingDownFromCloseUpJumpsToTheZoomOutMinimum) {
    m_Controller.zoomTarget = 0.0f;
    Step();
    // Multiplying 0 by 1.2 would never leave 0, so the first notch out lands on 0.05; the next
    // gives 0.05 × 1.2 = 0.06.
    Scroll(-1.0f);
    EXPECT_FLOAT_EQ(m_Controller.zoomTarget, 0.05f);
    Scroll(-1.0f);
    EXPECT_FLOAT_EQ(m_Controller.zoomTarget, 0.06f);
}

TEST_F(CameraControllerTest, ZoomLimitsGiveTheCameraDistances) {
    m_Controller.zoomTarget = 0.0f;
    Step();
    EXPECT_FLOAT_EQ(m_Camera.GetTransform().LocalPosition().z, -0.6f);
    m_Controller.zoomTarget = 1.0f;
    Step();
    EXPECT_FLOAT_EQ(m_Camera.GetTransform().LocalPosition().z, -3.1f);
    EXPECT_FLOAT_EQ(m_Camera.GetTransform().LocalPosition().y, -0.1f);
}

TEST_F(CameraControllerTest, HeadMarkerAboveTheDefaultRaisesTheCamera) {
    runtime::SceneObject& marker = m_World.CreateObject("Head level");
    marker.SetTag(CameraController::HEAD_LEVEL_TAG);
    m_Rig.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    // The marker stands 3.9 − 2.0 = 1.9 above the rig; a head above the default height gives a
    // negative adjustment.
    marker.GetTransform().SetPosition({0.0f, 3.9f, 0.0f});
    Step();
    EXPECT_NEAR(m_Controller.HeadAdjust(), -0.1f, 1e-5f);
    Step();
    // Zoom 0.5: 0.5 + (−0.1 − 0.5) × 0.5, raised by 0.1.
    EXPECT_NEAR(m_Controller.CameraOffset().y, 0.3f, 1e-5f);
}

TEST_F(CameraControllerTest, RightDragRotatesAndFResets) {
    Mouse().MoveTo({100.0f, 100.0f});
    Step();
    const glm::vec3 start = runtime::QuaternionToEuler(m_Root.GetTransform().LocalRotation());
    // The press gets a frame of its own, so the drag starts from (100, 100). Moving 50 right and
    // 25 towards smaller y then turns by 10 and 5 degrees, 0.2 a pixel, with y reversed.
    Mouse().Press(runtime::MouseButton::Right);
    Step();
    Mouse().MoveTo({150.0f, 75.0f});
    Step();
    const glm::vec3 turned = runtime::QuaternionToEuler(m_Root.GetTransform().LocalRotation());
    EXPECT_NEAR(turned.y, start.y + 10.0f, 1e-3f);
    EXPECT_NEAR(turned.x, start.x + 5.0f, 1e-3f);
    Mouse().Release(runtime::MouseButton::Right);
    m_World.GetInput().GetKeyboard().Press(runtime::Key::F);
    Step();
    const glm::vec3 reset = runtime::QuaternionToEuler(m_Root.GetTransform().LocalRotation());
    EXPECT_NEAR(reset.y, start.y, 1e-3f);
    EXPECT_NEAR(reset.x, start.x, 1e-3f);
}

TEST_F(CameraControllerTest, MiddleDragPans) {
    m_Controller.zoomTarget = 0.0f;
    Mouse().MoveTo({100.0f, 100.0f});
    Step();
    Mouse().Press(runtime::MouseButton::Middle);
    Step();
    Mouse().MoveTo({150.0f, 100.0f});
    Step();
    EXPECT_NEAR(m_Controller.CameraOffset().x, -0.15f + 0.1f, 1e-5f);
}

TEST_F(CameraControllerTest, SecondControllerDestroysItself) {
    runtime::SceneObject& other = m_World.CreateObject("Other");
    other.AddComponent<CameraController>();
    // No frame has run yet: the second controller destroys its object while it is being added, and
    // the first stays the World's instance.
    EXPECT_TRUE(other.IsDestroyed());
    EXPECT_EQ(CameraController::instance(m_World), &m_Controller);
}

}  // namespace
}  // namespace riposte::customizer::test
