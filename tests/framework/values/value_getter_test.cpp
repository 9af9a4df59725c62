/*
 * Exercises getters as holders of an optional, polymorphic kind: a Get is answered by the kind, or
 * by the value type's zero when there is none. The JSON cases go through a registry that maps
 * class names to kinds, so the fixture registers the framework types before each test body runs.
 * Reading replaces the kind a getter already holds, unless the read fails.
 */
#include "platform/framework/values/value_getter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/framework_types.h"
#include "platform/framework/values/constant_getters.h"
#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::framework {
namespace {

using runtime::Json;

class ValueGetterTest : public ::testing::Test {
protected:
    ValueGetterTest() { RegisterFrameworkTypes(m_Types); }

    runtime::TypeRegistry m_Types;
    runtime::SerializationContext m_Context{&m_Types, nullptr};
};

TEST_F(ValueGetterTest, ConstantKindsYieldTheirValue) {
    const ScriptArgs args;
    EXPECT_EQ(GetNumberConstant::Create(2.5).Get(args), 2.5);
    EXPECT_EQ(GetTextConstant::Create("Slash").Get(args), "Slash");
    EXPECT_TRUE(GetBoolConstant::Create(true).Get(args));
    // A getter without a kind is valid to read and gives 0.0.
    EXPECT_EQ(ValueGetter<double>().Get(args), 0.0);
}

TEST_F(ValueGetterTest, KindsAreWrittenAndReadByClassName) {
    const ValueGetter<double> number = GetNumberConstant::Create(0.75);
    const runtime::WriteResult written = runtime::WriteJson(number, m_Context);
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(written.value,
              Json::parse(R"({"m_Property": {"type": "GetNumberConstant", "m_Value": 0.75}})"));

    // Starts with another text, so that "new" can come only from the JSON.
    ValueGetter<std::string> text = GetTextConstant::Create("old");
    ASSERT_TRUE(runtime::ReadJson(
        Json::parse(R"({"m_Property": {"type": "GetTextConstant", "m_Value": "new"}})"), text,
        {m_Context, {}, {}}));
    EXPECT_EQ(text.Get(ScriptArgs()), "new");

    // Starts as true because an empty getter yields false: the null has to remove the existing
    // kind for the result to change.
    ValueGetter<bool> flag = GetBoolConstant::Create(true);
    ASSERT_TRUE(
        runtime::ReadJson(Json::parse(R"({"m_Property": null})"), flag, {m_Context, {}, {}}));
    EXPECT_FALSE(flag.Get(ScriptArgs()));
}

TEST_F(ValueGetterTest, KindOfAnotherValueTypeIsRefused) {
    ValueGetter<double> number = GetNumberConstant::Create(1.0);
    const runtime::ReadResult read = runtime::ReadJson(
        Json::parse(R"({"m_Property": {"type": "GetTextConstant", "m_Value": "x"}})"), number,
        {m_Context, {}, {}});
    // The class name is registered, but it yields text where a number is wanted. The read fails,
    // names the member in its message and leaves the old kind, still giving 1.0.
    EXPECT_FALSE(read);
    EXPECT_NE(read.message.find("m_Property"), std::string::npos) << read.message;
    EXPECT_EQ(number.Get(ScriptArgs()), 1.0);
}

TEST_F(ValueGetterTest, RegisteringTwiceIsAnArgumentError) {
    // The fixture's constructor has already registered these types, so a single call here is the
    // second one.
    EXPECT_THROW(RegisterFrameworkTypes(m_Types), runtime::ArgumentError);
}

}  // namespace
}  // namespace riposte::framework
