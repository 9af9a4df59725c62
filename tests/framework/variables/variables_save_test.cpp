/*
 * Checks how named variables and lists are saved to JSON and loaded back. Saving depends on
 * whether a value's type can be saved: a name container leaves out the entries that cannot,
 * whereas a list of such a type saves as null. Loading changes just what the JSON mentions, and
 * either applies completely or changes nothing. Both directions need a context with the registered
 * types, since values are stored under their type id.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "platform/framework/framework_types.h"
#include "platform/framework/variables/built_in_values.h"
#include "platform/framework/variables/list_variables.h"
#include "platform/framework/variables/local_name_variables.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

using runtime::Json;

class VariablesSaveTest : public ::testing::Test {
protected:
    VariablesSaveTest() { RegisterFrameworkTypes(m_World.Types()); }

    // Built anew for each call; it points to the World's registry, so the World has to outlive its
    // use.
    runtime::SerializationContext Context() { return {&m_World.Types(), nullptr}; }

    // Declared in order of dependence: the object lives in the World, and the variables belong to
    // a component on the object.
    runtime::World m_World;
    runtime::SceneObject& m_Object = m_World.CreateObject("chest");
    NameVariables& m_Names = m_Object.AddComponent<LocalNameVariables>().Variables();
};

TEST_F(VariablesSaveTest, SavingSkipsValuesThatCannotBeSavedAndLoadingRestoresTheOthers) {
    m_Names.Set("gold", std::make_unique<ValueNumber>(12.0));
    m_Names.Set("owner", std::make_unique<ValueSceneObject>(&m_Object));
    m_Names.Set("label", std::make_unique<ValueString>("oak"));

    const runtime::WriteResult saved = m_Names.Save(Context());
    ASSERT_TRUE(saved) << saved.message;
    EXPECT_EQ(saved.value, Json::parse(R"({"m_Variables": [
        {"m_Name": "gold", "m_Value": {"type": "number", "m_Value": 12.0}},
        {"m_Name": "label", "m_Value": {"type": "string", "m_Value": "oak"}}]})"));

    // Spoils both saved variables after saving, so that the old texts can come back only through
    // Load.
    m_Names.Set("gold", std::make_unique<ValueNumber>(0.0));
    m_Names.Set("label", nullptr);
    ASSERT_TRUE(m_Names.Load(saved.value, {Context(), {}, {}}));
    EXPECT_EQ(m_Names.Find("gold")->ToString(), "12");
    EXPECT_EQ(m_Names.Find("label")->ToString(), "oak");
    EXPECT_EQ(m_Names.Find("owner")->ToString(), "chest");  // not saved, kept
}

TEST_F(VariablesSaveTest, ABadSaveChangesNothing) {
    m_Names.Set("gold", std::make_unique<ValueNumber>(12.0));
    // The first entry is valid and the second has an unknown type. Had entries been applied one by
    // one, "gold" would be 3 by the time "mood" failed; it stays 12, so the whole input is checked
    // before anything changes.
    const Json bad = Json::parse(R"({"m_Variables": [
        {"m_Name": "gold", "m_Value": {"type": "number", "m_Value": 3.0}},
        {"m_Name": "mood", "m_Value": {"type": "feeling"}}]})");
    EXPECT_FALSE(m_Names.Load(bad, {Context(), {}, {}}));
    EXPECT_EQ(m_Names.Find("gold")->ToString(), "12");
    EXPECT_EQ(m_Names.Find("mood"), nullptr);
}

TEST_F(VariablesSaveTest, AListIsSavedWholeOrNotAtAll) {
    ListVariables numbers(ValueNumber::TYPE_ID);
    numbers.Add(std::make_unique<ValueNumber>(1.0));
    numbers.Add(std::make_unique<ValueNumber>(2.0));
    const runtime::WriteResult saved = numbers.Save(Context());
    ASSERT_TRUE(saved) << saved.message;

    // Starts empty, so the size of 2 comes entirely from the saved elements.
    ListVariables restored(ValueNumber::TYPE_ID);
    ASSERT_TRUE(restored.Load(saved.value, {Context(), {}, {}}));
    ASSERT_EQ(restored.Size(), 2u);
    EXPECT_EQ(restored.Get(1)->ToString(), "2");

    ListVariables objects(ValueSceneObject::TYPE_ID);
    objects.Add(std::make_unique<ValueSceneObject>(&m_Object));
    const runtime::WriteResult nothing = objects.Save(Context());
    // A list that cannot be saved is not an error: the save succeeds with null as its value.
    ASSERT_TRUE(nothing);
    EXPECT_TRUE(nothing.value.is_null());
    // Null means there is nothing to restore. Loading it succeeds and keeps the current elements
    // instead of emptying the list.
    ASSERT_TRUE(objects.Load(nothing.value, {Context(), {}, {}}));
    EXPECT_EQ(objects.Get(0)->ToString(), "chest");
}

}  // namespace
}  // namespace riposte::framework
