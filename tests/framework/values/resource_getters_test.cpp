/*
 * Checks the getter kind for resources, once with sprites and once with object templates. A getter
 * made by Create holds the resource itself, whereas one read from JSON carries a name and looks it
 * up at each Get in the World of the args' self, or else of their target. The Resource
 * specialisations supply what differs between the two types: how to make one and which kind name
 * the JSON must show.
 */
#include "platform/framework/values/resource_getters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/framework/framework_types.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {
namespace {

// How each resource type is made and which kind name it is written with.
template <class T>
struct Resource;

// The primary template is only declared, so a type added to ResourceTypes without its own
// specialisation does not compile.
template <>
struct Resource<runtime::Sprite> {
    static constexpr const char* KIND = "GetSpriteInstance";
    static std::shared_ptr<runtime::Sprite> Make(std::string name) {
        return std::make_shared<runtime::Sprite>(std::move(name), nullptr);
    }
};

template <>
struct Resource<runtime::ObjectTemplate> {
    static constexpr const char* KIND = "GetObjectTemplateInstance";
    // The builder does nothing, because the tests compare pointers and names and do not create
    // objects from the template.
    static std::shared_ptr<runtime::ObjectTemplate> Make(std::string name) {
        return std::make_shared<runtime::ObjectTemplate>(std::move(name),
                                                         [](runtime::SceneObject&) {});
    }
};

template <class T>
class ResourceInstanceGetterTest : public ::testing::Test {
protected:
    ResourceInstanceGetterTest() { RegisterFrameworkTypes(m_World.Types()); }

    // Adding a second resource under the same name replaces the first in the store, which the last
    // test relies on.
    std::shared_ptr<T> AddResource(const std::string& name) {
        std::shared_ptr<T> resource = Resource<T>::Make(name);
        m_World.Resources().Add(name, resource);
        return resource;
    }
    runtime::ReadResult Read(const std::string& text, ValueGetter<std::shared_ptr<T>>& getter) {
        // The asset store is null because these names are not resolved during the read, but later,
        // when Get is called.
        return runtime::ReadJsonText(text, getter, "icons.json", {&m_World.Types(), nullptr});
    }

    runtime::World m_World;
    runtime::SceneObject& m_Object = m_World.CreateObject("object");
};

using ResourceTypes = ::testing::Types<runtime::Sprite, runtime::ObjectTemplate>;
// Each TYPED_TEST below runs once per listed type. The fixture is a dependent base class there, so
// its members must be reached through this->.
TYPED_TEST_SUITE(ResourceInstanceGetterTest, ResourceTypes);

TYPED_TEST(ResourceInstanceGetterTest, AHeldResourceIsYieldedWhateverTheArgs) {
    // Not in any store: the kind holds it.
    const std::shared_ptr<TypeParam> spark = Resource<TypeParam>::Make("Spark");
    const auto getter = ResourceInstanceGetter<TypeParam>::Create(spark);
    EXPECT_EQ(getter.Get(ScriptArgs()), spark);
    EXPECT_EQ(getter.Get(ScriptArgs(&this->m_Object, &this->m_Object)), spark);
    EXPECT_EQ(getter.ToString(), "Spark");

    // Create accepts null: the getter then yields null and prints like one without a kind.
    const auto none = ResourceInstanceGetter<TypeParam>::Create(nullptr);
    EXPECT_EQ(none.Get(ScriptArgs(&this->m_Object, nullptr)), nullptr);
    EXPECT_EQ(none.ToString(), "(none)");
}

TYPED_TEST(ResourceInstanceGetterTest, AHeldResourceIsWrittenByNameAndReadBackFromTheStore) {
    const std::shared_ptr<TypeParam> spark = this->AddResource("Spark");
    const runtime::WriteResult written = runtime::WriteJson(
        ResourceInstanceGetter<TypeParam>::Create(spark), {&this->m_World.Types(), nullptr});
    ASSERT_TRUE(written) << written.message;
    EXPECT_EQ(written.value.dump(), std::string(R"({"m_Property":{"type":")") +
                                        Resource<TypeParam>::KIND + R"(","m_Resource":"Spark"}})");

    ValueGetter<std::shared_ptr<TypeParam>> read;
    ASSERT_TRUE(this->Read(written.value.dump(), read));
    // A getter that was read needs an object in the args to reach a World and its store; empty
    // args would yield null.
    EXPECT_EQ(read.Get(ScriptArgs(&this->m_Object, nullptr)), spark);
    EXPECT_EQ(read.ToString(), "Spark");
}

TYPED_TEST(ResourceInstanceGetterTest, ANameIsLookedUpInTheWorldOfSelfElseTargetAtEveryRead) {
    ValueGetter<std::shared_ptr<TypeParam>> getter;
    // The read succeeds although the store has no "Spark" yet, since it only keeps the name.
    ASSERT_TRUE(this->Read(std::string(R"({"m_Property": {"type": ")") + Resource<TypeParam>::KIND +
                               R"(", "m_Resource": "Spark"}})",
                           getter));
    const ScriptArgs bySelf(&this->m_Object, nullptr);
    const ScriptArgs byTarget(nullptr, &this->m_Object);

    // An unknown name reads as none, as does a known one without a World to look in.
    EXPECT_EQ(getter.Get(bySelf), nullptr);
    // The text comes from the name, so it shows even while the name cannot be resolved.
    EXPECT_EQ(getter.ToString(), "Spark");
    const std::shared_ptr<TypeParam> first = this->AddResource("Spark");
    // The same getter now finds the resource without being read again, so the earlier miss was not
    // remembered.
    EXPECT_EQ(getter.Get(bySelf), first);
    EXPECT_EQ(getter.Get(byTarget), first);
    EXPECT_EQ(getter.Get(ScriptArgs()), nullptr);

    const std::shared_ptr<TypeParam> replaced = this->AddResource("Spark");
    // A hit must not be remembered either: once the store entry is replaced, the getter yields the
    // new resource and not the first one.
    EXPECT_EQ(getter.Get(bySelf), replaced);
}

}  // namespace
}  // namespace riposte::framework
