/*
 * Checks the JSON Schema that JsonSchemaOf and AssetSchemaOf build from the Fields method of a
 * type. The fixture generates one schema for Record, and its tests read different parts of it: the
 * outer object, primitives, nested values and polymorphic classes. Handle adds what Record lacks:
 * an enumeration whose names come from EnumNamesOf, numeric ranges and a record that contains a
 * list of itself. Expected defaults are the values a default-constructed record holds, so a
 * changed initializer in the test records changes the results here.
 */
#include "platform/runtime/serialization/json_schema_writer.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "test_records.h"

namespace riposte::runtime::test {

// An enumeration readers accept by name or number, and a number with a range.
enum class SchemaGrip : std::int32_t { Light = 0, Firm = 2 };

inline constexpr std::array SCHEMA_GRIP_NAMES{Named(SchemaGrip::Light, "Light"),
                                              Named(SchemaGrip::Firm, "Firm")};

// Handle passes no name table for m_Grip, so the names come from this overload. It sits in the
// namespace of SchemaGrip, where argument-dependent lookup can find it.
std::span<const EnumName> EnumNamesOf(SchemaGrip) { return SCHEMA_GRIP_NAMES; }

namespace {

struct Handle {
    void Fields(FieldVisitor& v) {
        v.Visit("m_Grip", m_Grip);
        v.Visit("m_Ratio", m_Ratio, FieldRange{0.0, 1.0});
        v.Visit("m_Node", m_Node);
        // The upper bound lies far beyond what an int16_t holds, so the schema has to cut it to
        // 32767, while the lower bound of 1 replaces the type's own -32768.
        v.Visit("m_Hits", m_Hits, FieldRange{1.0, 1e12});
    }
    SchemaGrip m_Grip = SchemaGrip::Firm;
    float m_Ratio = 0.5f;
    std::int16_t m_Hits = 1;
    Node m_Node;
};

class JsonSchemaWriterTest : public ::testing::Test {
protected:
    TestWorld world;
    // Declared after world because members initialize in order and the schema needs the registry
    // that TestWorld's constructor fills.
    Json record = JsonSchemaOf<Record>("Record", world.types);
    // The non-const operator[] inserts null for an unknown name, so a member absent from the
    // schema shows up as null in a comparison.
    const Json& Member(std::string_view name) { return record["properties"][name]; }
};

TEST_F(JsonSchemaWriterTest, TheDocumentIsAClosedObjectOfOptionalMembersInFieldOrder) {
    EXPECT_EQ(record["$schema"], JSON_SCHEMA_DIALECT);
    EXPECT_EQ(record["title"], "Record");
    EXPECT_EQ(record["type"], "object");
    EXPECT_EQ(record["additionalProperties"], false);
    EXPECT_FALSE(record.contains("required"));
    std::string order;
    for (const auto& [name, schema] : record["properties"].items())
        order += name + " ";
    EXPECT_EQ(order,
              "m_Flag m_Count m_Small m_Speed m_Precise m_Title m_Stance m_NamedStance m_Size "
              "m_Position m_Tint m_Rotation m_Inner m_Numbers m_Switches m_Items m_Shapes "
              "m_SharedShape m_Weapon ");
}

TEST_F(JsonSchemaWriterTest, PrimitivesGiveTheirTypeLimitsAndDefaults) {
    // The limits of m_Small are those of uint8_t. The default of m_Speed must equal the double
    // 0.1, whereas 0.1f simply widened would be about 0.100000001. m_NamedStance has a list of
    // names in place of a type because Record passes its name table to Visit.
    const struct {
        const char* member;
        Json expected;
    } cases[] = {
        {"m_Flag", {{"type", "boolean"}, {"default", true}}},
        {"m_Small", {{"type", "integer"}, {"minimum", 0}, {"maximum", 255}, {"default", 200}}},
        {"m_Speed", {{"type", "number"}, {"default", 0.1}}},
        {"m_Precise", {{"type", "number"}, {"default", 0.25}}},
        {"m_Title", {{"type", "string"}, {"default", "record"}}},
        {"m_NamedStance", {{"enum", {"Idle", "Guard", "Lunge"}}, {"default", "Lunge"}}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Member(test.member), test.expected) << test.member;
}

TEST_F(JsonSchemaWriterTest, NestedObjectsListsAndReferences) {
    const Json& position = Member("m_Position");
    EXPECT_EQ(position["type"], "object");
    EXPECT_EQ(position["properties"]["z"]["type"], "number");
    EXPECT_EQ(Member("m_Inner")["properties"]["m_Label"]["default"], "inner");
    EXPECT_EQ(Member("m_Items")["type"], "array");
    EXPECT_EQ(Member("m_Items")["default"], Json::array());
    // The default list is empty, yet the element schema still carries defaults: 3 is what a fresh
    // Inner holds.
    EXPECT_EQ(Member("m_Items")["items"]["properties"]["m_Count"]["default"], 3);
    EXPECT_EQ(Member("m_Switches")["items"]["type"], "boolean");
    EXPECT_EQ(Member("m_Weapon")["type"], Json::array({"string", "null"}));
    EXPECT_EQ(Member("m_Weapon")["default"], nullptr);
}

TEST_F(JsonSchemaWriterTest, PolymorphicValuesNameARegisteredClassDefinedOnce) {
    const Json& shapes = Member("m_Shapes")["items"];
    EXPECT_EQ(shapes["type"], Json::array({"object", "null"}));
    // The names come sorted, although TestWorld registers Sphere before Capsule. That puts the
    // condition for Sphere at index 1 of allOf.
    EXPECT_EQ(shapes["properties"]["type"]["enum"], Json::array({"Capsule", "Sphere"}));
    ASSERT_EQ(shapes["allOf"].size(), 2u);
    EXPECT_EQ(shapes["allOf"][1]["if"]["properties"]["type"]["const"], "Sphere");
    EXPECT_EQ(shapes["allOf"][1]["then"]["$ref"], "#/$defs/Sphere");
    EXPECT_EQ(Member("m_SharedShape")["allOf"], shapes["allOf"]);

    const Json& sphere = record["$defs"]["Sphere"];
    EXPECT_EQ(sphere["properties"]["type"]["const"], "Sphere");
    EXPECT_EQ(sphere["required"], Json::array({"type"}));
    EXPECT_EQ(sphere["additionalProperties"], false);
    EXPECT_EQ(sphere["properties"]["m_Radius"]["default"], 0.5);
    EXPECT_EQ(record["$defs"]["Capsule"]["properties"]["m_Height"]["default"], 2.0);
    // Both shape fields refer to the same definitions, so two classes give two entries, not four.
    EXPECT_EQ(record["$defs"].size(), 2u);
}

TEST(JsonSchemaWriterRangesTest, NamedEnumerationsAndRangesAndRecursiveRecordsEnd) {
    const TypeRegistry types;
    const Json schema = JsonSchemaOf<Handle>("Handle", types);
    const Json& grip = schema["properties"]["m_Grip"];
    // Names come first, then the numbers, each in the order of SCHEMA_GRIP_NAMES. The default uses
    // the name and not the value 2.
    EXPECT_EQ(grip["enum"], Json::array({"Light", "Firm", 0, 2}));
    EXPECT_EQ(grip["default"], "Firm");
    const Json& ratio = schema["properties"]["m_Ratio"];
    EXPECT_EQ(ratio["minimum"], 0.0);
    EXPECT_EQ(ratio["maximum"], 1.0);
    EXPECT_EQ(ratio["default"], 0.5);
    // An integer's range narrows its type's limits and stays within them.
    const Json& hits = schema["properties"]["m_Hits"];
    EXPECT_EQ(hits,
              (Json{{"type", "integer"}, {"minimum", 1}, {"maximum", 32767}, {"default", 1}}));
    // Json compares 1 and 1.0 as equal, so the check above would accept a floating-point limit;
    // this one looks at the stored type.
    EXPECT_TRUE(hits["minimum"].is_number_integer());
    // A list of its own type: the schema stops at the nesting limit instead of recursing.
    std::size_t depth = 0;
    const Json* level = &schema["properties"]["m_Node"];
    // Each round goes from a node to its m_Children list and on to the list's items, so one count
    // in depth stands for two levels of nesting. The walk ends where the schema leaves out
    // properties or items.
    while (level->contains("properties")) {
        level = &(*level)["properties"]["m_Children"];
        if (!level->contains("items")) break;
        level = &(*level)["items"];
        ++depth;
    }
    EXPECT_GT(depth, 10u);
    EXPECT_LT(depth, MAX_DEPTH);
}

TEST_F(JsonSchemaWriterTest, AnAssetDocumentNamesItsTypeAndStartsWithItsName) {
    const Json shield = AssetSchemaOf("Shield", world.types);
    EXPECT_EQ(shield["title"], "Shield");
    EXPECT_EQ(shield["properties"]["type"]["const"], "Shield");
    EXPECT_EQ(shield["required"], Json::array({"type"}));
    EXPECT_EQ(shield["properties"].begin().key(), "type");
    // Shield::Fields visits the fields of Asset before its own, which puts m_Name right behind the
    // type entry.
    EXPECT_EQ(std::next(shield["properties"].begin()).key(), "m_Name");
    EXPECT_EQ(shield["properties"]["m_Counter"]["type"], Json::array({"string", "null"}));
    // No class is registered as Cube in TestWorld, and an unknown name yields a null schema
    // instead of an error.
    EXPECT_TRUE(AssetSchemaOf("Cube", world.types).is_null());
}

}  // namespace
}  // namespace riposte::runtime::test
