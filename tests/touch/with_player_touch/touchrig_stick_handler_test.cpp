/*
 * Presses, drags and lifts simulated fingers to check how two touch handlers move a floating
 * surface and its handle and feed a ScreenStick. A fixture templated on the handler builds the
 * same scene for both, and its helpers change the touch screen and then step the world, so the
 * checks after them see a finished frame. The orbit handler adds a gate, isAllowedOrbit, that
 * depends on the finger count and on whether the player is steering. That gate is tested both
 * through its effect on presses and drags and by calling it directly.
 */
#include "touch/with_player_touch/touchrig_stick_handler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/framework/input/screen_stick.h"
#include "platform/runtime/ui/canvas.h"
#include "platform/runtime/ui/image.h"
#include "platform/runtime/ui/rect_transform.h"
#include "touch/touch_fixture.h"
#include "touch/with_player_touch/touchrig_camera_orbit_handler.h"

namespace riposte::touch::test {
namespace {

// A full-screen touch area (1920 × 1080) with a stick handler on it, a hidden stick surface
// with its handle, and the stick; the player is registered with the stick idle.
template <class Handler>
class StickHandlerTest : public TouchFixture {
protected:
    // The surface is hidden once its handle exists, so a later SurfaceShown() of true has to come
    // from the handler. The handler's three references are set last, before any touch is sent; a
    // test that sends one earlier would run it with them unset.
    StickHandlerTest() {
        RegisterPlayer();
        runtime::World& world = m_World;
        runtime::Canvas& canvas = world.CreateObject("Canvas").AddComponent<runtime::Canvas>();
        runtime::Transform& root = canvas.GetTransform();
        runtime::SceneObject& area = world.CreateObject("Area", &root);
        area.AddComponent<runtime::RectTransform>().SetSizeDelta({1920.0f, 1080.0f});
        area.AddComponent<runtime::Image>();
        m_Handler = &area.template AddComponent<Handler>();
        runtime::SceneObject& surface = world.CreateObject("Surface", &root);
        m_Surface = &surface.AddComponent<runtime::RectTransform>();
        runtime::SceneObject& handle = world.CreateObject("Handle", &surface.GetTransform());
        m_Handle = &handle.AddComponent<runtime::RectTransform>();
        surface.SetActive(false);
        m_Stick = &world.CreateObject("Stick").AddComponent<framework::ScreenStick>();
        m_Handler->stick = m_Stick;
        m_Handler->Surface = m_Surface;
        m_Handler->Handle = m_Handle;
    }

    // The touch takes effect during the step that follows it, so one call stands for one frame.
    // Two presses made through this helper therefore arrive in different frames.
    void Press(int slot, glm::vec2 position) {
        Screen().BeginTouch(slot, position);
        m_World.Step(FRAME_SECONDS);
    }
    void Move(int slot, glm::vec2 position) {
        Screen().MoveTouch(slot, position);
        m_World.Step(FRAME_SECONDS);
    }
    void Lift(int slot) {
        Screen().EndTouch(slot);
        m_World.Step(FRAME_SECONDS);
    }
    bool SurfaceShown() const { return m_Surface->GetSceneObject().ActiveSelf(); }
    glm::vec2 SurfacePosition() const { return glm::vec2(m_Surface->GetTransform().Position()); }

    Handler* m_Handler = nullptr;
    runtime::RectTransform* m_Surface = nullptr;
    runtime::RectTransform* m_Handle = nullptr;
    framework::ScreenStick* m_Stick = nullptr;
};

using MovementHandlerTest = StickHandlerTest<TouchrigCharacterMovementHandler>;
using OrbitHandlerTest = StickHandlerTest<TouchrigCameraOrbitHandler>;

// The press point becomes both the surface position and the stick's centre. Dragging from x 1000
// to 1020 is 20 pixels and reads 0.4, a rate of one per 50 pixels. Lifting hides the surface and
// zeroes the stick but leaves the handle where the drag put it.
TEST_F(MovementHandlerTest, ShowsTheSurfaceUnderTheFingerAndDrivesTheStick) {
    Press(0, {1000, 500});
    EXPECT_TRUE(SurfaceShown());
    EXPECT_EQ(SurfacePosition(), glm::vec2(1000, 500));
    EXPECT_EQ(m_Handle->AnchoredPosition(), glm::vec2(0, 0));
    EXPECT_TRUE(m_Stick->IsPressed());
    EXPECT_EQ(m_Stick->Centre(), glm::vec2(1000, 500));

    Move(0, {1020, 500});
    EXPECT_EQ(m_Handle->AnchoredPosition(), glm::vec2(0, 1));
    EXPECT_FLOAT_EQ(m_Stick->Value().x, 0.4f);

    Lift(0);
    EXPECT_FALSE(SurfaceShown());
    EXPECT_EQ(m_Handle->AnchoredPosition(), glm::vec2(0, 1));
    EXPECT_FALSE(m_Stick->IsPressed());
    EXPECT_EQ(m_Stick->Value(), glm::vec2(0.0f));
}

TEST_F(OrbitHandlerTest, ALoneFingerOrbitsWhileTheStickIsIdle) {
    Press(0, {1000, 500});
    EXPECT_TRUE(SurfaceShown());
    EXPECT_TRUE(m_Stick->IsPressed());
    Move(0, {1020, 500});
    EXPECT_FLOAT_EQ(m_Stick->Value().x, 0.4f);
}

// The gate is asked again on drags, not just on presses: with two fingers down, a 30 pixel drag
// that would otherwise read 0.6 leaves the value at zero. Finger 1 is still down when finger 0
// lifts, yet the stick is released and the surface hidden.
TEST_F(OrbitHandlerTest, ASecondFingerStopsOrbitingAndPointerUpStillHides) {
    Press(0, {1000, 500});
    Press(1, {400, 800});
    EXPECT_EQ(m_Stick->Centre(), glm::vec2(1000, 500));  // the second press was ignored
    Move(0, {1030, 500});
    EXPECT_EQ(m_Stick->Value(), glm::vec2(0.0f));  // and so is the first finger's drag
    Lift(0);
    EXPECT_FALSE(SurfaceShown());
    EXPECT_FALSE(m_Stick->IsPressed());
}

// The surface is switched on by hand because the refused press never showed it. Without that, the
// last check would pass even if pointer up did nothing.
TEST_F(OrbitHandlerTest, PointerUpHidesTheSurfaceEvenWhenOrbitingIsRefused) {
    SetSteering(true);
    Press(0, {1000, 500});  // one finger while steering: not allowed
    EXPECT_FALSE(SurfaceShown());
    m_Surface->GetSceneObject().SetActive(true);
    Lift(0);
    EXPECT_FALSE(SurfaceShown());
}

// Mirroring negates the screen coordinate itself, so the surface lands at x -1000, off the screen.
// Centre and drag are both mirrored, which keeps their difference meaningful: -1020 minus -1000 is
// -20, hence -0.4.
TEST_F(OrbitHandlerTest, InvertedXPassesMirroredPositions) {
    m_Handler->invertXAxis = true;
    Press(0, {1000, 500});
    EXPECT_EQ(SurfacePosition(), glm::vec2(-1000, 500));
    EXPECT_EQ(m_Stick->Centre(), glm::vec2(-1000, 500));
    Move(0, {1020, 500});  // 20 pixels right reads 20 pixels further left
    EXPECT_FLOAT_EQ(m_Stick->Value().x, -0.4f);
    EXPECT_FLOAT_EQ(m_Stick->Value().y, 0.0f);
}

// The flags are independent and build up through the test: none, then y, then both.
TEST_F(OrbitHandlerTest, InvertPositionNegatesTheChosenAxes) {
    runtime::PointerEventData data;
    data.position = {3.0f, 4.0f};
    EXPECT_EQ(m_Handler->isInvert(data), glm::vec2(3, 4));
    m_Handler->invertYAxis = true;
    EXPECT_EQ(m_Handler->isInvert(data), glm::vec2(3, -4));
    m_Handler->invertXAxis = true;
    EXPECT_EQ(m_Handler->isInvert(data), glm::vec2(-3, -4));
}

// Fingers on the screen, whether the player steers, and whether a finger may orbit.
struct OrbitCase {
    int m_Touches;
    bool m_Steering;
    bool m_Allowed;
};

class OrbitAllowed : public TouchFixture, public ::testing::WithParamInterface<OrbitCase> {};

// The fingers stand 100 pixels apart and end where they began, so the count and the steering flag
// are what varies between cases.
TEST_P(OrbitAllowed, FollowsTheFingerCountRule) {
    const OrbitCase& test = GetParam();
    RegisterPlayer();
    SetSteering(test.m_Steering);
    std::vector<Finger> fingers;
    for (int slot = 0; slot < test.m_Touches; ++slot) {
        fingers.push_back({slot, {100.0f * static_cast<float>(slot + 1), 100.0f}, {}});
        fingers.back().m_To = fingers.back().m_From;
    }
    Touch(fingers);
    TouchrigCameraOrbitHandler& handler =
        m_World.CreateObject("Orbit").AddComponent<TouchrigCameraOrbitHandler>();
    EXPECT_EQ(handler.isAllowedOrbit(), test.m_Allowed);
}

// With the stick idle, zero, one and four fingers may orbit while two and three may not. While
// steering, two fingers are allowed, and zero, one and three are refused.
INSTANTIATE_TEST_SUITE_P(Counts, OrbitAllowed,
                         ::testing::Values(OrbitCase{0, false, true}, OrbitCase{1, false, true},
                                           OrbitCase{2, false, false}, OrbitCase{3, false, false},
                                           OrbitCase{4, false, true}, OrbitCase{0, true, false},
                                           OrbitCase{1, true, false}, OrbitCase{2, true, true},
                                           OrbitCase{3, true, false}));

// No player is registered at the start, so the first refusal holds even in the editor. Adding a
// bare object as the player is enough to allow orbiting there, and leaving the editor with the
// same player refuses it again.
TEST_F(TouchFixture, OrbitNeedsAPlayerExceptForTheMouseInTheEditor) {
    TouchrigCameraOrbitHandler& handler =
        m_World.CreateObject("Orbit").AddComponent<TouchrigCameraOrbitHandler>();
    m_World.Application().SetEditor(true);
    EXPECT_FALSE(handler.isAllowedOrbit());  // no player registered
    runtime::SceneObject& bare = m_World.CreateObject("bare");
    framework::PlayerRegistry::Get(m_World).SetPlayer(&bare);
    EXPECT_TRUE(handler.isAllowedOrbit());  // a player without a character, no touch, editor
    m_World.Application().SetEditor(false);
    EXPECT_FALSE(handler.isAllowedOrbit());
}

}  // namespace
}  // namespace riposte::touch::test
