/*
 * Checks the text getters show for themselves: constants print their bare value, and a getter
 * without a kind prints "(none)".
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/values/constant_getters.h"
#include "platform/framework/values/value_getter.h"

namespace riposte::framework {
namespace {

TEST(GetterTextTest, ConstantsShowTheirValueAndAMissingKindShowsNone) {
    EXPECT_EQ(GetNumberConstant::Create(0.75).ToString(), "0.75");
    // A whole number prints without a decimal point or zeros.
    EXPECT_EQ(GetNumberConstant::Create(120.0).ToString(), "120");
    EXPECT_EQ(GetTextConstant::Create("Slash").ToString(), "Slash");
    EXPECT_EQ(GetBoolConstant::Create(true).ToString(), "true");
    EXPECT_EQ(ValueGetter<double>().ToString(), "(none)");
}

}  // namespace
}  // namespace riposte::framework
