/*
 * Feeds pointer events straight into a ScreenStick and reads back its deflection. A press sets the
 * origin, drags are measured from it and divided by the movement range, and a release returns the
 * value to zero. One event object is reused, so the release carries the last dragged position.
 */
#include "platform/framework/input/screen_stick.h"

#include <limits>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework::test {
namespace {

class ScreenStickTest : public ::testing::Test {
protected:
    void Down(glm::vec2 position) {
        m_Data.position = position;
        m_Stick.OnPointerDown(m_Data);
    }
    void Drag(glm::vec2 position) {
        m_Data.position = position;
        m_Stick.OnDrag(m_Data);
    }

    runtime::World m_World;
    ScreenStick& m_Stick = m_World.CreateObject("Stick").AddComponent<ScreenStick>();
    runtime::PointerEventData m_Data;
};

TEST_F(ScreenStickTest, DragsDeflectFromThePressWithinTheRange) {
    Down({100, 100});
    EXPECT_TRUE(m_Stick.IsPressed());
    EXPECT_EQ(m_Stick.Value(), glm::vec2(0.0f));
    // The offset from the press is (25, -10); over the default range of 50 that gives (0.5, -0.2).
    Drag({125, 90});
    EXPECT_FLOAT_EQ(m_Stick.Value().x, 0.5f);
    EXPECT_FLOAT_EQ(m_Stick.Value().y, -0.2f);
    // The offset (0, 200) is four ranges long, so only its direction is kept.
    Drag({100, 300});  // past the range: length 1
    EXPECT_FLOAT_EQ(m_Stick.Value().x, 0.0f);
    EXPECT_FLOAT_EQ(m_Stick.Value().y, 1.0f);
    m_Stick.OnPointerUp(m_Data);
    EXPECT_FALSE(m_Stick.IsPressed());
    EXPECT_EQ(m_Stick.Value(), glm::vec2(0.0f));
}

TEST_F(ScreenStickTest, DragsWithoutAPressAreIgnored) {
    Drag({200, 100});
    EXPECT_EQ(m_Stick.Value(), glm::vec2(0.0f));
}

TEST_F(ScreenStickTest, RangeMustBePositiveAndFinite) {
    m_Stick.SetMovementRange(100.0f);
    Down({0, 0});
    Drag({50, 0});
    EXPECT_FLOAT_EQ(m_Stick.Value().x, 0.5f);
    EXPECT_THROW(m_Stick.SetMovementRange(0.0f), runtime::ArgumentError);
    EXPECT_THROW(m_Stick.SetMovementRange(std::numeric_limits<float>::infinity()),
                 runtime::ArgumentError);
    // Both refused values leave the earlier range of 100 in force.
    EXPECT_FLOAT_EQ(m_Stick.MovementRange(), 100.0f);
}

}  // namespace
}  // namespace riposte::framework::test
