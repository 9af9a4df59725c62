/*
 * Covers the built-in variable values, which share one interface for id, C++ type, text, saving
 * and copying. Values travel through that interface as std::any, so each concrete type decides
 * what to do with content of another type. The last test creates values from a type id through the
 * registry, which has to be filled first.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/framework/framework_types.h"
#include "platform/framework/variables/built_in_values.h"
#include "platform/framework/variables/value_types.h"
#include "platform/runtime/serialization/type_registry.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

TEST(ValuesTest, EachBuiltInTypeTellsItsIdTypeTextAndWhetherItSaves) {
    runtime::World world;
    runtime::SceneObject& box = world.CreateObject("box");
    // One value and what it must report; typeId is the id's text, from which the expected hash is
    // computed too.
    struct Case {
        std::unique_ptr<VariableValue> value;
        std::string_view typeId;
        std::type_index type;
        std::string text;
        bool canSave;
    };
    // A scene object shows its name as text, or "(none)" when the reference is empty. It is the
    // one type here that cannot be saved, with or without an object.
    Case cases[] = {
        {std::make_unique<ValueNumber>(0.75), "number", typeid(double), "0.75", true},
        {std::make_unique<ValueString>("hello"), "string", typeid(std::string), "hello", true},
        {std::make_unique<ValueBool>(true), "boolean", typeid(bool), "true", true},
        {std::make_unique<ValueSceneObject>(&box), "scene-object",
         typeid(runtime::Ref<runtime::SceneObject>), "box", false},
        {std::make_unique<ValueSceneObject>(), "scene-object",
         typeid(runtime::Ref<runtime::SceneObject>), "(none)", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value->TypeID().String(), c.typeId);
        EXPECT_EQ(c.value->TypeID().Hash(), runtime::StringHash(c.typeId));
        EXPECT_EQ(c.value->Type(), c.type) << c.typeId;
        EXPECT_EQ(c.value->ToString(), c.text) << c.typeId;
        EXPECT_EQ(c.value->CanSave(), c.canSave) << c.typeId;
        // The copy is made through the base interface, so equal text shows that the content came
        // along.
        EXPECT_EQ(c.value->Copy()->ToString(), c.text) << c.typeId;
    }
}

TEST(ValuesTest, SetKeepsOnlyItsOwnTypeAndCopiesAreIndependent) {
    ValueNumber number(3.0);
    std::unique_ptr<VariableValue> copy = number.Copy();
    copy->Set(std::any(5.0));
    EXPECT_EQ(number.Value(), 3.0);
    EXPECT_EQ(std::any_cast<double>(copy->Get()), 5.0);

    // A mismatched type resets the value: the number goes from 3.0 to 0.0, neither keeping 3.0 nor
    // parsing the text into 7.
    number.Set(std::any(std::string("7")));  // a text is not a number
    EXPECT_EQ(number.Value(), 0.0);
    ValueString text("kept");
    // An empty any counts as a mismatch as well and clears the text.
    text.Set(std::any());
    EXPECT_EQ(text.Value(), "");
}

TEST(ValuesTest, TheRegistryCreatesValuesByTypeId) {
    runtime::TypeRegistry types;
    RegisterFrameworkTypes(types);
    std::unique_ptr<VariableValue> created = CreateValue(types, ValueBool::TYPE_ID, std::any(true));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->TypeID(), ValueBool::TYPE_ID);
    EXPECT_EQ(created->ToString(), "true");
    // An id that nobody registered gives null, so callers have to check the result.
    EXPECT_EQ(CreateValue(types, IdString("colour"), std::any()), nullptr);
    // RegisterFrameworkTypes has already registered this type, and a second registration throws.
    EXPECT_THROW(ValueNumber::RuntimeInit(types), runtime::ArgumentError);
}

}  // namespace
}  // namespace riposte::framework
