/*
 * Tests a condition list that passes when none of its entries fails, and its round trip through
 * JSON. FixedCondition gives a set answer and logs its label, so the log shows which entries were
 * tested and in what order. Entries are saved under a registered class name, which the reader
 * needs to build the right type again.
 */
#include "platform/framework/scripting/script_conditions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/serialization/type_registry.h"

namespace riposte::framework {
namespace {

// A condition with a fixed answer that logs its label each time it is tested.
class FixedCondition final : public ScriptCondition {
public:
    FixedCondition() = default;
    FixedCondition(bool result, std::string label, std::vector<std::string>* log)
        : m_Result(result), m_Label(std::move(label)), m_Log(log) {}

    bool Check(const ScriptArgs& /*args*/) const override {
        // A condition built from JSON has no log, because Fields does not visit m_Log, so the
        // pointer must be checked first.
        if (m_Log != nullptr) m_Log->push_back(m_Label);
        return m_Result;
    }
    void Fields(runtime::FieldVisitor& visitor) override {
        visitor.Visit("m_Result", m_Result);
        visitor.Visit("m_Label", m_Label);
    }

private:
    bool m_Result = true;
    std::string m_Label;
    std::vector<std::string>* m_Log = nullptr;
};

TEST(ScriptConditions, EmptyListPasses) { EXPECT_TRUE(ScriptConditions().Check(ScriptArgs())); }

TEST(ScriptConditions, AllMustPassAndTestingStopsAtTheFirstFailure) {
    std::vector<std::string> log;
    ScriptConditions conditions;
    conditions.Add(std::make_unique<FixedCondition>(true, "first", &log));
    conditions.Add(std::make_unique<FixedCondition>(false, "second", &log));
    conditions.Add(std::make_unique<FixedCondition>(true, "third", &log));

    // "second" fails, so "third" is not tested and its label is missing from the log, though the
    // list still holds three entries.
    EXPECT_FALSE(conditions.Check(ScriptArgs()));
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(conditions.Size(), 3u);
    // Adding null from code is rejected, unlike a null entry in loaded data, which is kept and
    // passes.
    EXPECT_THROW(conditions.Add(nullptr), runtime::ArgumentError);
}

TEST(ScriptConditions, ConditionsAreWrittenAndReadByClassName) {
    runtime::TypeRegistry types;
    types.Register<FixedCondition, ScriptCondition>("FixedCondition");
    const runtime::SerializationContext context{&types, nullptr};
    ScriptConditions conditions;
    conditions.Add(std::make_unique<FixedCondition>(false, "gate", nullptr));

    const runtime::WriteResult written = runtime::WriteJson(conditions, context);
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(
        written.value,
        runtime::Json::parse(
            R"({"m_List": [{"type": "FixedCondition", "m_Result": false, "m_Label": "gate"}]})"));

    ScriptConditions read;
    ASSERT_TRUE(runtime::ReadJson(written.value, read, {context, {}, {}}));
    EXPECT_EQ(read.Size(), 1u);
    // m_Result defaults to true, so a failing check proves the stored false was read back into the
    // condition.
    EXPECT_FALSE(read.Check(ScriptArgs()));
}

TEST(ScriptConditions, MissingEntryInAuthoredDataPasses) {
    ScriptConditions read;
    // The null entry names no type, so this read needs no registry; the entry still counts towards
    // Size.
    ASSERT_TRUE(runtime::ReadJson(runtime::Json::parse(R"({"m_List": [null]})"), read));
    EXPECT_EQ(read.Size(), 1u);
    EXPECT_TRUE(read.Check(ScriptArgs()));
}

}  // namespace
}  // namespace riposte::framework
