/*
 * Checks that an enum field reads from JSON by name or by number and is written as a number, and
 * that a read with a report notes doubtful input without failing. EnumNamesOf supplies the names
 * for Grip, and Hand offers its single field to the visitor through Fields, so both reader and
 * writer go through the same declaration.
 */
#include <cstdint>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::runtime::test {
namespace {

enum class Grip : std::int32_t { Light = 0, Firm = 1, Crushing = 2 };

// The argument has no name because only its type matters, to select this overload. The array is
// static, so the returned span stays valid after the call.
std::span<const EnumName> EnumNamesOf(Grip) {
    static constexpr EnumName NAMES[] = {Named(Grip::Light, "Light"), Named(Grip::Firm, "Firm"),
                                         Named(Grip::Crushing, "Crushing")};
    return NAMES;
}

struct Hand {
    void Fields(FieldVisitor& v) { v.Visit("m_Grip", m_Grip); }
    Grip m_Grip = Grip::Light;
};

TEST(EnumNames, EnumsReadByNameOrNumberAndWriteNumbers) {
    struct Case {
        const char* text;
        bool ok;
        Grip grip;
        const char* message;
    };
    // Names must match in case, and a boolean is not taken for a number. The failing rows expect
    // Light because that is the value a new Hand starts with.
    const Case cases[] = {
        {R"({"m_Grip": "Crushing"})", true, Grip::Crushing, ""},
        {R"({"m_Grip": 1})", true, Grip::Firm, ""},
        {R"({"m_Grip": 7})", true, static_cast<Grip>(7), ""},  // kept: stored files hold numbers
        {R"({"m_Grip": "crushing"})", false, Grip::Light,
         "hand.json: m_Grip: expected a number or one of Light, Firm, Crushing (line 1)"},
        {R"({"m_Grip": true})", false, Grip::Light,
         "hand.json: m_Grip: expected an integer (line 1)"},
    };
    for (const Case& c : cases) {
        Hand hand;
        ReadResult result = ReadJsonText(c.text, hand, "hand.json");
        EXPECT_EQ(result.ok, c.ok) << c.text;
        EXPECT_EQ(result.message, c.message) << c.text;
        EXPECT_EQ(hand.m_Grip, c.grip) << c.text;
    }
    Hand firm;
    firm.m_Grip = Grip::Firm;
    EXPECT_EQ(WriteJson(firm).value, Json::parse(R"({"m_Grip": 1})"));
}

TEST(EnumNames, StrictReadsNoteNumbersThatNameNoMember) {
    const Json document = Json::parse(R"({"m_Grip": 12, "m_Gripp": 0})");
    JsonReadReport report{true, {}, {}};
    Hand hand;
    const JsonReadOptions options{{}, {}, {}, nullptr, &report};
    JsonReader reader(document, options);
    // The empty name reads the hand from the document's root instead of from a member of it.
    reader.Visit({}, hand);

    // Both oddities are only noted in the report: 12 lies above the highest member, 2, and m_Gripp
    // is one letter away from a known name.
    ASSERT_FALSE(reader.Failed());
    ASSERT_EQ(report.findings.size(), 2u);
    EXPECT_EQ(report.findings[0].problem,
              "enum value 12 is out of range 0\u20132 (Light, Firm, Crushing)");
    EXPECT_EQ(report.findings[1].problem, "unknown member 'm_Gripp' (did you mean 'm_Grip'?)");
    EXPECT_EQ(report.findings[1].path, (std::vector<JsonPathStep>{{"m_Gripp"}}));
}

}  // namespace
}  // namespace riposte::runtime::test
