/*
 * Checks how TypeRegistry maps names to classes separately for each base. Create goes from a name
 * to a new object, NameOf from an object's dynamic class back to its name, and both answer an
 * unknown input with null or an empty string. Register throws ArgumentError when that mapping
 * would become ambiguous.
 */
#include "platform/runtime/serialization/type_registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "platform/runtime/core/errors.h"
#include "runtime/serialization/test_records.h"

namespace riposte::runtime::test {
namespace {

TEST(TypeRegistry, CreatesAndNamesClassesRegisteredForABase) {
    TypeRegistry types;
    types.Register<Sphere, Shape>("Sphere");
    types.Register<Weapon, Asset>("Weapon");

    std::unique_ptr<Shape> shape = types.Create<Shape>("Sphere");

    ASSERT_NE(shape, nullptr);
    EXPECT_NE(dynamic_cast<Sphere*>(shape.get()), nullptr);
    EXPECT_EQ(types.NameOf<Shape>(*shape), "Sphere");
    EXPECT_EQ(types.Create<Shape>("Capsule"), nullptr);
    EXPECT_EQ(types.Create<Shape>("sphere"), nullptr);
    // Weapon is registered, but for Asset, so a lookup for Shape must not find it. The line above
    // shows that names are case-sensitive.
    EXPECT_EQ(types.Create<Shape>("Weapon"), nullptr);
    EXPECT_EQ(types.NameOf<Shape>(Capsule()), "");
    EXPECT_EQ(types.NameOf<Asset>(Weapon()), "Weapon");
}

TEST(TypeRegistry, ListsTheNamesOfEachBaseAndCountsEveryClass) {
    TypeRegistry types;
    EXPECT_TRUE(types.Names<Shape>().empty());
    EXPECT_EQ(types.Size(), 0u);
    types.Register<Sphere, Shape>("Sphere");
    types.Register<Capsule, Shape>("Capsule");
    types.Register<Weapon, Asset>("Weapon");

    // Sorted by name, not by registration, which put Sphere first.
    EXPECT_EQ(types.Names<Shape>(), (std::vector<std::string_view>{"Capsule", "Sphere"}));
    EXPECT_EQ(types.Names<Asset>(), std::vector<std::string_view>{"Weapon"});
    EXPECT_EQ(types.Size(), 3u);
}

TEST(TypeRegistry, RefusesAmbiguousRegistrations) {
    // In turn: an empty name, a name already taken for Shape, and a second name for a class that
    // already has one.
    const std::function<void(TypeRegistry&)> registrations[] = {
        [](TypeRegistry& types) { types.Register<Capsule, Shape>(""); },
        [](TypeRegistry& types) { types.Register<Capsule, Shape>("Sphere"); },
        [](TypeRegistry& types) { types.Register<Sphere, Shape>("Ball"); },
    };
    for (const auto& registration : registrations) {
        TypeRegistry types;
        types.Register<Sphere, Shape>("Sphere");
        EXPECT_THROW(registration(types), ArgumentError);
        // A refused registration must leave no half behind, neither the name Ball nor a name for
        // Capsule.
        EXPECT_EQ(types.Create<Shape>("Ball"), nullptr);
        EXPECT_EQ(types.NameOf<Shape>(Capsule()), "");
    }
}

}  // namespace
}  // namespace riposte::runtime::test
