/*
 * Checks the arithmetic of NumberChange against a table of cases, then the defaults of
 * NumberChange and TransitionSettings. Each row becomes a change with a constant operand that is
 * applied to 6, so the expected results can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/framework/values/constant_getters.h"
#include "platform/framework/values/number_change.h"
#include "platform/framework/values/transition_settings.h"

namespace riposte::framework {
namespace {

using Operation = NumberChange::Operation;

struct ChangeCase {
    Operation operation;
    double operand;
    double expected;  // applied to 6
};

class NumberChangeTest : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(NumberChangeTest, AppliesItsOperationToTheCurrentValue) {
    const ChangeCase& c = GetParam();
    const NumberChange change(c.operation, GetNumberConstant::Create(c.operand));
    EXPECT_DOUBLE_EQ(change.Get(6.0, ScriptArgs()), c.expected);
}

// The two divisions differ in kind: 6 / 4 gives 1.5, while dividing by 0 leaves the current 6 as
// it is instead of yielding infinity.
INSTANTIATE_TEST_SUITE_P(Operations, NumberChangeTest,
                         ::testing::Values(ChangeCase{Operation::Set, 0.25, 0.25},
                                           ChangeCase{Operation::Add, 2.0, 8.0},
                                           ChangeCase{Operation::Subtract, 2.0, 4.0},
                                           ChangeCase{Operation::Multiply, 2.0, 12.0},
                                           ChangeCase{Operation::Divide, 4.0, 1.5},
                                           ChangeCase{Operation::Divide, 0.0, 6.0}));

TEST(NumberChangeDefaults, TheDefaultChangeSetsZeroAndStrayOperationsThrow) {
    // The current 0.8 is ignored, as the default change sets its operand.
    EXPECT_DOUBLE_EQ(NumberChange().Get(0.8, ScriptArgs()), 0.0);
    // The constructor accepts a value outside the enum's named operations; the error comes when
    // Get has to apply it.
    const NumberChange stray(static_cast<Operation>(9), GetNumberConstant::Create(1.0));
    EXPECT_THROW(stray.Get(1.0, ScriptArgs()), runtime::ArgumentOutOfRangeError);
}

TEST(TransitionSettingsDefaults, HalfASecondQuadInOutInGameTimeWaiting) {
    const TransitionSettings settings;
    EXPECT_FLOAT_EQ(settings.Duration(), 0.5f);
    EXPECT_EQ(settings.EasingType(), Easing::Type::QuadInOut);
    EXPECT_EQ(settings.Time(), runtime::TimeMode::Game);
    EXPECT_TRUE(settings.WaitToComplete());
}

}  // namespace
}  // namespace riposte::framework
