/*
 * Checks how ResolveControlPath turns a binding path into an InputControl, or into an empty
 * optional when the text names no control. One table lists paths with the source, index and
 * component they must give, the other lists text that must be refused.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "platform/runtime/input/input_control.h"
#include "platform/runtime/input/keyboard.h"
#include "platform/runtime/input/mouse.h"

namespace riposte::runtime {
namespace {

using Source = InputControl::Source;
using Component = InputControl::Component;

// What the index holds depends on the source: a slot number or one of the constants
// FIRST_IN_PROGRESS and PRIMARY for touches, the enumerator's value for keys and mouse buttons,
// and 0 for the other mouse controls. Letter case is ignored, as the "<touchscreen>/TOUCH0/Press"
// row shows.
TEST(InputControl, PathsResolveToTheirControls) {
    const struct {
        std::string_view path;
        Source source;
        int index;
        Component component;
        // Component::Both alone does not make a vector: presses, buttons and keys carry it too,
        // yet IsVector2 must be false for them.
        bool vector;
    } cases[] = {
        {"<Touchscreen>/position", Source::TouchPosition, InputControl::FIRST_IN_PROGRESS,
         Component::Both, true},
        {"<Touchscreen>/delta", Source::TouchDelta, InputControl::FIRST_IN_PROGRESS,
         Component::Both, true},
        {"<Touchscreen>/press", Source::TouchPress, InputControl::FIRST_IN_PROGRESS,
         Component::Both, false},
        {"<Touchscreen>/primaryTouch/position", Source::TouchPosition, InputControl::PRIMARY,
         Component::Both, true},
        {"<Touchscreen>/touch9/delta/y", Source::TouchDelta, 9, Component::Y, false},
        {"<touchscreen>/TOUCH0/Press", Source::TouchPress, 0, Component::Both, false},
        {"<Mouse>/position", Source::MousePosition, 0, Component::Both, true},
        {"<Mouse>/delta/x", Source::MouseDelta, 0, Component::X, false},
        {"<Mouse>/scroll", Source::MouseScroll, 0, Component::Both, true},
        {"<Mouse>/scroll/y", Source::MouseScroll, 0, Component::Y, false},
        {"<Mouse>/rightButton", Source::MouseButton, static_cast<int>(MouseButton::Right),
         Component::Both, false},
        {"<Keyboard>/f", Source::Key, static_cast<int>(Key::F), Component::Both, false},
        {"<Keyboard>/space", Source::Key, static_cast<int>(Key::Space), Component::Both, false},
    };
    for (const auto& c : cases) {
        const std::optional<InputControl> control = ResolveControlPath(c.path);
        // Ends the test on an empty optional, which the lines below would otherwise dereference.
        ASSERT_TRUE(control.has_value()) << c.path;
        EXPECT_EQ(control->m_Source, c.source) << c.path;
        EXPECT_EQ(control->m_Index, c.index) << c.path;
        EXPECT_EQ(control->m_Component, c.component) << c.path;
        EXPECT_EQ(control->IsVector2(), c.vector) << c.path;
    }
}

// A path must match from start to end, so a closing slash or a surplus part spoils it. Slot 9 is
// accepted above while touch10 is refused here. A slot without a control after it names nothing,
// and a press, button or key has no x or y to pick.
TEST(InputControl, OtherTextNamesNoControl) {
    for (const std::string_view path : {
             "",
             "Touchscreen/position",
             "<Touchscreen",
             "<Touchscreen>",
             "<Touchscreen>/",
             "<Touchscreen>//delta",
             "<Touchscreen>/position/",
             "<Touchscreen>/touch10/delta",
             "<Touchscreen>/touch-1/delta",
             "<Touchscreen>/touch/delta",
             "<Touchscreen>/touch1",
             "<Touchscreen>/radius",
             "<Touchscreen>/press/x",
             "<Touchscreen>/position/z",
             "<Touchscreen>/position/x/y",
             "<Mouse>/leftButton/x",
             "<Mouse>/forwardButton",
             "<Keyboard>/f1",
             "<Keyboard>/f/x",
             "<Gamepad>/leftStick",
         }) {
        EXPECT_FALSE(ResolveControlPath(path).has_value()) << path;
    }
}

}  // namespace
}  // namespace riposte::runtime
