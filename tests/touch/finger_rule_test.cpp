/*
 * Pins down which finger drags and which pair pinches for a given number of touches, and the
 * values the pinch functions give around their threshold. The first part is a table run through
 * one parameterized test; the rest are direct calls with worked numbers.
 */
#include "touch/finger_rule.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

namespace riposte::touch::test {
namespace {

// Fingers in progress, steering, and the finger that drags and the pair that pinches (-1: none).
struct CountCase {
    int m_Touches;
    bool m_Steering;
    int m_Drag;
    int m_PinchFirst;
};

class FingerCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(FingerCounts, PickTheDraggingFingerAndThePinchingPair) {
    const CountCase& test = GetParam();
    const std::optional<int> drag = FingerRule::DragFinger(test.m_Touches, test.m_Steering);
    // An empty result becomes -1 to match the table, which works because real finger indices start
    // at 0.
    EXPECT_EQ(drag.value_or(-1), test.m_Drag);
    const std::optional<PinchPair> pinch =
        FingerRule::PinchFingers(test.m_Touches, test.m_Steering);
    EXPECT_EQ(pinch ? pinch->m_First : -1, test.m_PinchFirst);
    if (pinch) {
        EXPECT_EQ(pinch->m_Second, pinch->m_First + 1);
    }
}

// Steering takes up the first finger, so the others shift by one: with three fingers, finger 2
// drags and is also the second of the pair 1 and 2.
INSTANTIATE_TEST_SUITE_P(Counts, FingerCounts,
                         ::testing::Values(CountCase{0, false, -1, -1}, CountCase{1, false, 0, -1},
                                           CountCase{2, false, -1, 0}, CountCase{3, false, -1, -1},
                                           CountCase{1, true, -1, -1}, CountCase{2, true, 1, -1},
                                           CountCase{3, true, 2, 1}, CountCase{4, true, -1, -1}));

TEST(FingerRule, PinchStepsOnlyPastTheThreshold) {
    // The threshold itself already steps. The size is 0.1 times the second argument, whatever the
    // change: -0.01 with 2.0 gives -0.2.
    EXPECT_DOUBLE_EQ(FingerRule::PinchStep(0.01, 1.0), 0.1);
    EXPECT_DOUBLE_EQ(FingerRule::PinchStep(-0.01, 2.0), -0.2);
    EXPECT_EQ(FingerRule::PinchStep(0.0099, 1.0), 0.0);
    EXPECT_EQ(FingerRule::PinchStep(-0.0099, 1.0), 0.0);
    EXPECT_EQ(FingerRule::PinchStep(std::numeric_limits<double>::quiet_NaN(), 1.0), 0.0);
}

TEST(FingerRule, PinchChangeIsPositiveWhenTheFingersMoveTogether) {
    // Previous positions (0, 0) and (10, 0); now (1, 0) and (9, 0): 2 pixels closer.
    EXPECT_DOUBLE_EQ(FingerRule::PinchChange({1, 0}, {1, 0}, {9, 0}, {-1, 0}, 0.5), 1.0);
    // The gap grows from 10 to 12 pixels, so -2 times 0.5 gives -1.
    EXPECT_DOUBLE_EQ(FingerRule::PinchChange({-1, 0}, {-1, 0}, {11, 0}, {1, 0}, 0.5), -1.0);
}

TEST(FingerRule, NoCharacterNeverSteers) { EXPECT_FALSE(FingerRule::IsSteering(nullptr)); }

}  // namespace
}  // namespace riposte::touch::test
