/*
 * Checks that copying a record duplicates the objects it holds, shares its assets, and leaves the
 * destination alone on failure. Records are compared by their written text, which covers their
 * serialized fields in one go; pointer checks then tell a real copy from a shared object.
 */
#include "platform/runtime/serialization/deep_copy.h"

#include <gtest/gtest.h>

#include <limits>

#include "runtime/serialization/test_records.h"

namespace riposte::runtime::test {
namespace {

TEST(DeepCopy, CopiesEveryFieldAndSharesOnlyAssets) {
    TestWorld world;
    Record source = FilledRecord(world);
    Record copy;

    ReadResult result = DeepCopy(source, copy, world.Context());

    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(TextOf(copy, world), TextOf(source, world));
    EXPECT_NE(copy.m_Shapes[0].get(), source.m_Shapes[0].get());
    EXPECT_NE(copy.m_Shapes[1].get(), source.m_Shapes[1].get());
    // Being held by a shared pointer does not make a shape an asset: it is duplicated, while the
    // weapon below keeps its address.
    EXPECT_NE(copy.m_SharedShape, source.m_SharedShape);
    EXPECT_EQ(copy.m_Weapon, source.m_Weapon);

    copy.m_Items[0].m_Label = "edited";
    static_cast<Capsule&>(*copy.m_Shapes[1]).m_Height = 9.0f;
    EXPECT_EQ(source.m_Items[0].m_Label, "a");
    EXPECT_EQ(static_cast<Capsule&>(*source.m_Shapes[1]).m_Height, 1.5f);
}

TEST(DeepCopy, KeepsReferencesToAssetsThatNoDatabaseHolds) {
    TestWorld world;
    Record source;
    source.m_Weapon = std::make_shared<Weapon>();  // unnamed, in no database
    Record copy;

    // With a null asset database and an unnamed weapon there is nothing to look up by name, so the
    // pointer itself must be carried over.
    ReadResult result = DeepCopy(source, copy, SerializationContext{&world.types, nullptr});

    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(copy.m_Weapon, source.m_Weapon);
}

TEST(DeepCopy, FailureLeavesTheDestinationUnchanged) {
    TestWorld world;
    Record source;
    source.m_Speed = std::numeric_limits<float>::quiet_NaN();
    // The destination starts filled, so that a copy broken off midway would show in its text.
    Record destination = FilledRecord(world);
    std::string before = TextOf(destination, world);

    ReadResult result = DeepCopy(source, destination, world.Context());

    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "m_Speed: not a finite number");
    EXPECT_EQ(TextOf(destination, world), before);
}

}  // namespace
}  // namespace riposte::runtime::test
