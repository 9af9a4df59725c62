/*
 * Tests references that find a variable at the moment of use, by name or index, on a scene object
 * or in a shared asset. Reads and writes start from the script args, which supply self and the way
 * to a World. A write to a variable without a value creates one of the type id given to the
 * reference, while an existing value keeps its own type. Where there is nothing to write into, the
 * write is dropped without an error.
 */
#include "platform/framework/variables/variable_ref.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "platform/framework/framework_types.h"
#include "platform/framework/variables/built_in_values.h"
#include "platform/framework/variables/local_list_variables.h"
#include "platform/framework/variables/local_name_variables.h"
#include "platform/framework/variables/untyped.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

class VariableRefTest : public ::testing::Test {
protected:
    // References create values from the World's own registry, so the types are registered there
    // and not in a separate one.
    VariableRefTest() { RegisterFrameworkTypes(m_World.Types()); }

    // Unpacks the untyped result of a read, for the tests on number variables.
    static double Number(const VariableRef& ref, const ScriptArgs& args) {
        return FromUntyped<double>(ref.Get(args));
    }

    // The order of these members matters: self is created in the World, and the args point to
    // self.
    runtime::World m_World;
    runtime::SceneObject& m_Self = m_World.CreateObject("hero");
    ScriptArgs m_Args{&m_Self, nullptr};
};

TEST_F(VariableRefTest, LocalNameReadsWritesAndCreatesTheVariableOnSelf) {
    LocalNameVariableRef ref(ValueNumber::TYPE_ID);
    ref.SetName("gold");
    EXPECT_EQ(ref.ToString(), "gold");
    ref.Set(std::any(5.0), m_Args);  // no LocalNameVariables yet: nothing to write into
    EXPECT_EQ(ref.GetValue(m_Args), nullptr);

    NameVariables& names = m_Self.AddComponent<LocalNameVariables>().Variables();
    // The container exists now, so the same write that was dropped above creates "gold" as a
    // number.
    ref.Set(std::any(5.0), m_Args);
    ASSERT_NE(names.Find("gold"), nullptr);
    EXPECT_EQ(names.Find("gold")->TypeID(), ValueNumber::TYPE_ID);
    EXPECT_EQ(Number(ref, m_Args), 5.0);

    // The reference was made for numbers, but the variable now holds a string. Writing 9.0 neither
    // replaces it with a number nor turns it into text; the string value is cleared.
    names.Set("gold", std::make_unique<ValueString>("much"));  // writes go through its type
    ref.Set(std::any(9.0), m_Args);
    EXPECT_EQ(names.Find("gold")->ToString(), "");
    EXPECT_EQ(ref.GetValue(ScriptArgs()), nullptr);  // no self, no object
}

TEST_F(VariableRefTest, LocalListWritesOnlyInsideTheListWithTheListsType) {
    runtime::SceneObject& bag = m_World.CreateObject("bag");
    ListVariables& list = bag.AddComponent<LocalListVariables>(ValueString::TYPE_ID).Variables();
    list.Add(std::make_unique<ValueString>("apple"));
    // Adds an element without a value. It still counts toward the size, so index 1 is inside the
    // list even though reading it gives null.
    list.Add(nullptr);

    LocalListVariableRef ref(ValueString::TYPE_ID);
    ref.SetObject(GetSceneObjectInstance::Create(&bag));
    ref.SetIndex(1);
    EXPECT_EQ(ref.ToString(), "bag[1]");
    EXPECT_EQ(ref.GetValue(m_Args), nullptr);
    // Fills the empty element with a new string value, the list's type.
    ref.Set(std::any(std::string("pear")), m_Args);
    ASSERT_NE(ref.GetValue(m_Args), nullptr);
    EXPECT_EQ(ref.GetValue(m_Args)->ToString(), "pear");

    // Index 2 equals the size, one past the last element. The write is dropped and does not grow
    // the list.
    ref.SetIndex(2);
    ref.Set(std::any(std::string("plum")), m_Args);
    EXPECT_EQ(list.Size(), 2u);
    ref.SetIndex(-1);
    EXPECT_EQ(ref.GetValue(m_Args), nullptr);
}

TEST_F(VariableRefTest, GlobalNameCreatesItsValueOnlyWhenTheArgsReachAWorld) {
    auto globals = std::make_shared<GlobalNameVariables>();
    globals->SetName("Globals");
    GlobalNameVariableRef ref(ValueBool::TYPE_ID);
    EXPECT_EQ(ref.ToString(), "(none)/");
    ref.SetAsset(globals);
    ref.SetName("open");
    EXPECT_EQ(ref.ToString(), "Globals/open");

    // Creating the value needs a World's type registry, and empty args lead to none, so "open"
    // stays missing.
    ref.Set(std::any(true), ScriptArgs());
    EXPECT_EQ(globals->Variables().Find("open"), nullptr);
    // Self is null here; the target alone is enough to reach the World.
    ref.Set(std::any(true), ScriptArgs(nullptr, &m_Self));
    // Reading an existing global value needs no World, so empty args suffice.
    EXPECT_TRUE(FromUntyped<bool>(ref.Get(ScriptArgs())));
}

TEST_F(VariableRefTest, GlobalListReadsAndWritesItsElement) {
    auto globals = std::make_shared<GlobalListVariables>(ValueNumber::TYPE_ID);
    globals->SetName("Scores");
    globals->Variables().Add(std::make_unique<ValueNumber>(1.0));
    GlobalListVariableRef ref(ValueNumber::TYPE_ID);
    ref.SetAsset(globals);
    // No index was set, so the reference points at element 0.
    EXPECT_EQ(ref.ToString(), "Scores[0]");
    EXPECT_EQ(Number(ref, m_Args), 1.0);
    ref.Set(std::any(4.0), m_Args);
    EXPECT_EQ(Number(ref, m_Args), 4.0);
}

}  // namespace
}  // namespace riposte::framework
