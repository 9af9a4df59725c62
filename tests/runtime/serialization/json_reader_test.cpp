/*
 * Checks reading JSON text into a record: full round trips, partial documents, and refusals whose
 * messages give the file, the member path and the line. The fixture's Read passes the text with a
 * fixed file name and the context of its test world, through which shape types and asset names are
 * resolved. Records are compared as text, and the failure tests compare against the state before
 * the read, since a refused document must change nothing. The last test starts from documents that
 * are already parsed.
 */
#include "platform/runtime/serialization/json_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/serialization/test_records.h"

namespace riposte::runtime::test {
namespace {

class JsonReaderTest : public ::testing::Test {
protected:
    ReadResult Read(std::string_view text, Record& record) {
        return ReadJsonText(text, record, "test.json", world.Context());
    }

    TestWorld world;
};

TEST_F(JsonReaderTest, RoundTripRestoresEveryKindOfField) {
    Record source = FilledRecord(world);
    std::string text = TextOf(source, world);

    Record read;
    ReadResult result = Read(text, read);

    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(TextOf(read, world), text);
    // The weapon must resolve to the very asset the world holds, not to an equal new one.
    EXPECT_EQ(read.m_Weapon, world.sword);
    ASSERT_EQ(read.m_Shapes.size(), 3u);
    // The casts show that each shape came back as its own derived type, and the empty third slot
    // stays null instead of being dropped.
    EXPECT_NE(dynamic_cast<Sphere*>(read.m_Shapes[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<Capsule*>(read.m_Shapes[1].get()), nullptr);
    EXPECT_EQ(read.m_Shapes[2], nullptr);
    // Compared exactly: the written digits must bring back the same value, not a near one.
    EXPECT_EQ(read.m_Precise, source.m_Precise);
}

TEST_F(JsonReaderTest, MissingMembersKeepTheirValuesAndUnknownMembersAreIgnored) {
    Record read;
    // The m_Count inside the unknown member must not be mistaken for the record's own. The
    // position gives only y, so x and z keep their defaults.
    ReadResult result = Read(R"({
        "m_Count": 9,
        "m_Unknown": {"m_Count": [1, {"deep": true}]},
        "m_Inner": {"m_Label": "x"},
        "m_Position": {"y": 5}
    })",
                             read);

    Record expected;
    expected.m_Count = 9;
    expected.m_Inner.m_Label = "x";
    expected.m_Position.y = 5.0f;
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(TextOf(read, world), TextOf(expected, world));
}

TEST_F(JsonReaderTest, WrongKindsNameFilePathAndLineAndChangeNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each document changes valid members before the bad one, so a partial read would show.
    const Case cases[] = {
        {"{\"m_Title\": \"new\",\n \"m_Flag\": 1}",
         "test.json: m_Flag: expected a boolean (line 2)"},
        {"{\"m_Count\": 1,\n \"m_Inner\": {\n  \"m_Label\": \"new\",\n  \"m_Count\": \"3\"}}",
         "test.json: m_Inner.m_Count: expected an integer (line 4)"},
        {R"({"m_Count": 1.5})", "test.json: m_Count: expected an integer (line 1)"},
        {"{\n\n \"m_Small\": 256}",
         "test.json: m_Small: expected an integer from 0 to 255 (line 3)"},
        {R"({"m_Small": -1})", "test.json: m_Small: expected an integer from 0 to 255 (line 1)"},
        {R"({"m_Speed": 1e39})",
         "test.json: m_Speed: number out of range for a 32-bit float (line 1)"},
        {R"({"m_Precise": "0.5"})", "test.json: m_Precise: expected a number (line 1)"},
        {R"({"m_Title": null})", "test.json: m_Title: expected a string (line 1)"},
        {R"({"m_NamedStance": "Jump"})",
         "test.json: m_NamedStance: expected one of Idle, Guard, Lunge (line 1)"},
        {R"({"m_Position": [1, 2, 3]})", "test.json: m_Position: expected an object (line 1)"},
        {R"({"m_Numbers": {}})", "test.json: m_Numbers: expected an array (line 1)"},
        {"{\"m_Numbers\": [1,\n 2,\n \"three\"]}",
         "test.json: m_Numbers[2]: expected an integer (line 3)"},
        {"{\"m_Items\": [\n {\"m_Count\": 1},\n {\"m_Label\": \"b\",\n  \"m_Count\": true}]}",
         "test.json: m_Items[1].m_Count: expected an integer (line 4)"},
        {"{\"m_Shapes\": [\n {\"type\": \"Sphere\"},\n {\"type\": \"Cube\"}]}",
         "test.json: m_Shapes[1].type: unknown type 'Cube' (line 3)"},
        {"{\"m_Title\": \"new\",\n \"m_SharedShape\": {\"m_Radius\": 1}}",
         "test.json: m_SharedShape.type: expected a type name (line 2)"},
        {R"({"m_SharedShape": 5})",
         "test.json: m_SharedShape: expected an object or null (line 1)"},
        {R"({"m_Weapon": "Axe"})", "test.json: m_Weapon: no asset named 'Axe' (line 1)"},
        {R"({"m_Weapon": "Buckler"})",
         "test.json: m_Weapon: asset 'Buckler' is not of the referenced type (line 1)"},
        {R"({"m_Weapon": 3})", "test.json: m_Weapon: expected an asset name or null (line 1)"},
        {"\n[1]", "test.json: expected an object (line 2)"},
    };
    for (const Case& c : cases) {
        Record record = FilledRecord(world);
        // The text would look the same if the shape had been replaced by an equal one, so its
        // address is remembered as well.
        const Shape* shape = record.m_Shapes[0].get();
        std::string before = TextOf(record, world);

        ReadResult result = Read(c.text, record);

        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(TextOf(record, world), before) << c.text;
        EXPECT_EQ(record.m_Shapes[0].get(), shape) << c.text;
    }
}

TEST_F(JsonReaderTest, MalformedDocumentsGiveTheParsersLineAndColumn) {
    struct Case {
        const char* text;
        const char* position;
    };
    const Case cases[] = {
        {"{\"m_Count\": 1,\n}", "(line 2, column 1)"},
        {"{\n  \"m_Title\": \"abc", "(line 2, column 18)"},
        {"", "(line 1, column 1)"},
        {"{}\n{}", "(line 2, column 1)"},
        {"{\"m_Numbers\": [1\n 2]}", "(line 2, column 2)"},
        {"{\"m_Speed\":\n 1e500}", "(line 2, column 6)"},
    };
    for (const Case& c : cases) {
        Record record = FilledRecord(world);
        std::string before = TextOf(record, world);

        ReadResult result = Read(c.text, record);

        EXPECT_FALSE(result.ok) << c.text;
        // Only the beginning and end are compared, which leaves the parser free in its wording
        // between them.
        EXPECT_THAT(result.message, ::testing::StartsWith("test.json: malformed JSON: ")) << c.text;
        EXPECT_THAT(result.message, ::testing::EndsWith(c.position)) << result.message;
        EXPECT_EQ(TextOf(record, world), before) << c.text;
    }
}

TEST_F(JsonReaderTest, RefusesNestingDeeperThanTheLimit) {
    // Builds matching brackets, for example [[]] for 2. They sit in an unknown member, so the
    // limit must hold for content that is otherwise ignored.
    auto nested = [](int arrays) {
        std::string deep = std::string(arrays, '[') + std::string(arrays, ']');
        return "{\"m_Title\": \"new\",\n \"m_Unknown\": " + deep + "}";
    };
    Record record;
    // The root object and 63 arrays make 64 levels.
    EXPECT_TRUE(Read(nested(63), record));
    EXPECT_EQ(record.m_Title, "new");

    Record unchanged;
    // One array more makes 65 levels. The valid title stands before the deep part, and its default
    // afterwards shows that it was not applied.
    ReadResult result = Read(nested(64), unchanged);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, "test.json: nesting deeper than 64 levels (line 2)");
    EXPECT_EQ(unchanged.m_Title, "record");
}

// A member named twice in one object is refused, naming the object and the line of the second
// name: a reader keeping one of the two values would lose the other at the next write. The
// same name in two different objects is fine.
TEST_F(JsonReaderTest, RefusesAMemberNamedTwiceInOneObject) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The second case hides the repeat inside an unknown member, which is checked all the same.
    // Its path ends in [1] because the empty object before it is element 0.
    const Case cases[] = {
        {"{\"m_Title\": \"a\",\n \"m_Title\": \"b\"}",
         "test.json: duplicate member \"m_Title\" (line 2)"},
        {"{\"m_Title\": \"a\", \"m_Unknown\": [{}, {\"x\": 1,\n\n \"x\": 2}]}",
         "test.json: m_Unknown[1]: duplicate member \"x\" (line 3)"},
    };
    for (const Case& c : cases) {
        Record unchanged;
        const ReadResult result = Read(c.text, unchanged);
        EXPECT_FALSE(result.ok) << c.text;
        EXPECT_EQ(result.message, c.message);
        EXPECT_EQ(unchanged.m_Title, "record");
    }
    Record record;
    EXPECT_TRUE(Read("{\"m_Title\": \"new\", \"m_Unknown\": [{\"x\": 1}, {\"x\": 2}]}", record));
    EXPECT_EQ(record.m_Title, "new");
}

TEST(JsonReader, ReadsParsedDocumentsAndRefusesThemTooDeep) {
    Record record;
    // A parsed document carries neither a file name nor lines, so the message has just the member
    // path.
    ReadResult wrongKind = ReadJson(Json::parse(R"({"m_Count": "x"})"), record);
    EXPECT_EQ(wrongKind.message, "m_Count: expected an integer");

    WriteResult deepest = WriteJson(Chain(32));
    ASSERT_TRUE(deepest.ok);
    Node node;
    EXPECT_TRUE(ReadJson(deepest.value, node));
    // Wrapping the chain once more adds two levels, an object and its m_Children array, and that
    // takes it past the limit.
    Json tooDeep = {{"m_Children", Json::array({deepest.value})}};
    ReadResult refused = ReadJson(tooDeep, node);
    // The path gains one m_Children[0] for each node on the way down, so only its last step is
    // compared.
    EXPECT_THAT(refused.message,
                ::testing::EndsWith("m_Children[0]: nesting deeper than 64 levels"));
}

}  // namespace
}  // namespace riposte::runtime::test
