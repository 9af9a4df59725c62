/*
 * Checks the JSON that WriteJson produces and the values it refuses. One test compares the full
 * text of a record, another sends floats through WriteJson and ReadJson and expects the same value
 * back. The remaining tests provoke failures and compare the message, which starts with the path
 * to the offending field. A write that fails returns ok as false and a null value, so callers must
 * look at ok before using the document.
 */
#include "platform/runtime/serialization/json_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/runtime/serialization/json_reader.h"
#include "runtime/serialization/test_records.h"

namespace riposte::runtime::test {
namespace {

TEST(JsonWriter, WritesEveryMemberInFieldOrderWithFourSpaceIndentation) {
    TestWorld world;
    Record record;
    record.m_Shapes.push_back(std::make_unique<Sphere>());
    record.m_Weapon = world.sword;

    // m_Stance has no name table and is written as its number, while m_NamedStance is written by
    // name. The type entry leads the sphere's object, followed by the base field m_Offset. The
    // weapon appears as its asset name, not as its fields, and the text ends with a newline.
    EXPECT_EQ(TextOf(record, world), R"({
    "m_Flag": true,
    "m_Count": 7,
    "m_Small": 200,
    "m_Speed": 0.1,
    "m_Precise": 0.25,
    "m_Title": "record",
    "m_Stance": 1,
    "m_NamedStance": "Lunge",
    "m_Size": {
        "x": 1.0,
        "y": 2.0
    },
    "m_Position": {
        "x": 0.0,
        "y": 0.0,
        "z": 0.0
    },
    "m_Tint": {
        "x": 1.0,
        "y": 1.0,
        "z": 1.0,
        "w": 1.0
    },
    "m_Rotation": {
        "x": 0.0,
        "y": 0.0,
        "z": 0.0,
        "w": 1.0
    },
    "m_Inner": {
        "m_Label": "inner",
        "m_Count": 3
    },
    "m_Numbers": [],
    "m_Switches": [],
    "m_Items": [],
    "m_Shapes": [
        {
            "type": "Sphere",
            "m_Offset": {
                "x": 0.0,
                "y": 0.0,
                "z": 0.0
            },
            "m_Radius": 0.5
        }
    ],
    "m_SharedShape": null,
    "m_Weapon": "Sword"
}
)");
}

TEST(JsonWriter, WritesFloatsAsTheirShortestTextThatReadsBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // Widened to double, 0.1f would print as 0.10000000149011612, so the writer has to find the
    // shorter text. The texts need not be exact: 3.4028235e+38 lies slightly above the largest
    // float and 1e-45 below the smallest denormal, about 1.4e-45, but both round back to the
    // original float.
    const Case cases[] = {{0.1f, "0.1"},
                          {-2.5f, "-2.5"},
                          {1.0e-7f, "1e-07"},
                          {std::numeric_limits<float>::max(), "3.4028235e+38"},
                          {std::numeric_limits<float>::denorm_min(), "1e-45"}};
    for (const Case& c : cases) {
        float value = c.value;
        WriteResult written = WriteJson(value);
        ASSERT_TRUE(written.ok) << written.message;
        EXPECT_EQ(written.value.dump(), c.text);
        float read = 0.0f;
        ASSERT_TRUE(ReadJson(written.value, read)) << c.text;
        EXPECT_EQ(read, c.value) << c.text;
    }
}

TEST(JsonWriter, RefusesWhatCouldNotBeReadBack) {
    struct Case {
        const char* message;
        std::function<void(Record&)> spoil;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each case spoils a single field of a FilledRecord, so one path is expected. That record
    // holds a Sphere at index 0 of m_Shapes and a Capsule at index 1, which the static_cast relies
    // on.
    const Case cases[] = {
        {"m_Speed: not a finite number",
         [](Record& r) { r.m_Speed = std::numeric_limits<float>::infinity(); }},
        {"m_Precise: not a finite number",
         [](Record& r) { r.m_Precise = -std::numeric_limits<double>::infinity(); }},
        {"m_Position.y: not a finite number", [nan](Record& r) { r.m_Position.y = nan; }},
        {"m_Shapes[1].m_Radius: not a finite number",
         [nan](Record& r) { static_cast<Capsule&>(*r.m_Shapes[1]).m_Radius = nan; }},
        {"m_Shapes[0]: the value's class is not registered",
         [](Record& r) { r.m_Shapes[0] = std::make_unique<Cube>(); }},
        {"m_Weapon: the referenced asset has no name",
         [](Record& r) { r.m_Weapon = std::make_shared<Weapon>(); }},
        {"m_NamedStance: value 7 has no name",
         [](Record& r) { r.m_NamedStance = static_cast<Stance>(7); }},
    };
    TestWorld world;
    for (const Case& c : cases) {
        Record record = FilledRecord(world);
        c.spoil(record);
        WriteResult written = WriteJson(record, world.Context());
        EXPECT_FALSE(written.ok) << c.message;
        EXPECT_EQ(written.message, c.message);
        EXPECT_TRUE(written.value.is_null()) << c.message;
    }
}

TEST(JsonWriter, RefusesNestingDeeperThanTheLimit) {
    // A chain of 32 nodes nests exactly 64 levels deep.
    EXPECT_TRUE(WriteJson(Chain(32)).ok);
    // Counting the root as level 1, node k sits at level 2k - 1 and its list at level 2k. The 33rd
    // node is therefore the first past the limit, at level 65, and the path ends with that list
    // element.
    WriteResult written = WriteJson(Chain(33));
    EXPECT_FALSE(written.ok);
    EXPECT_THAT(written.message, ::testing::StartsWith("m_Children[0].m_Children[0]."));
    EXPECT_THAT(written.message,
                ::testing::EndsWith("m_Children[0]: nesting deeper than 64 levels"));
}

}  // namespace
}  // namespace riposte::runtime::test
