/*
 * Checks that the flag and the value of an OptionalValue are independent of each other, in memory
 * and in JSON.
 */
#include "platform/framework/values/optional_value.h"

#include <gtest/gtest.h>

#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::framework {
namespace {

using runtime::Json;

TEST(OptionalValue, KeepsItsValueWhetherOrNotEnabled) {
    const OptionalValue<float> none;
    EXPECT_FALSE(none.IsEnabled());
    EXPECT_EQ(none.Value(), 0.0f);

    // A disabled value still returns its number, so callers have to ask IsEnabled themselves.
    const OptionalValue<int> quads(false, 32);
    EXPECT_FALSE(quads.IsEnabled());
    EXPECT_EQ(quads.Value(), 32);
    EXPECT_TRUE(OptionalValue<int>(true, 8).IsEnabled());
}

TEST(OptionalValue, WritesFlagAndValue) {
    const runtime::WriteResult written = runtime::WriteJson(OptionalValue<float>(true, 0.5f));
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(written.value, Json::parse(R"({"m_IsEnabled": true, "m_Value": 0.5})"));

    // The JSON has no m_Value, so the read clears the flag and leaves the 2 set here.
    OptionalValue<float> read(true, 2.0f);
    ASSERT_TRUE(runtime::ReadJson(Json::parse(R"({"m_IsEnabled": false})"), read));
    EXPECT_FALSE(read.IsEnabled());
    EXPECT_EQ(read.Value(), 2.0f);
}

}  // namespace
}  // namespace riposte::framework
