/*
 * Runs the save file's parser and the general JSON parser over the same texts and requires the
 * same verdict, message, value and member order from both. Each case also states whether the text
 * should be accepted, so the two parsers agreeing on a wrong answer still fails.
 */
#include "customizer/core/save_document_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace riposte::customizer::test {
namespace {

// Builds arrays nested `levels` deep, so 2 gives [[]]. The cases use 64 and 65 to sit on either
// side of the depth limit.
std::string Nested(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// The save file's parser gives what the general parser gives, document or message, for texts
// it accepts and for each way a text is refused.
TEST(SaveDocumentParserTest, GivesTheGeneralParsersDocumentOrMessage) {
    struct Case {
        const char* label;
        std::string text;
        bool accepted;
    };
    // The large integer is the highest unsigned 64-bit value, and 1e999 is beyond the range of a
    // double. The line breaks in the duplicate cases put the repeated name on a later line, so a
    // message that gives a line has to count them.
    const Case cases[] = {
        {"every kind of value",
         R"({"a": null, "b": [true, false], "c": -3, "d": 18446744073709551615, "e": 0.5,)"
         R"( "f": "t\u00e9xt", "g": {"h": [[], {}]}, "i": "a string longer than a short one"})",
         true},
        {"a bare value", "  42 ", true},
        {"the same name in two objects", R"({"a": {"n": 1}, "b": {"n": 2}})", true},
        {"deepest nesting kept", Nested(64), true},
        {"one level too deep", Nested(65), false},
        {"a member named twice", "{\"a\": [],\n \"a\": {}}", false},
        {"a nested member named twice", "{\"a\": [{\"n\": 1,\n\"m\": 2, \"n\": 3}]}", false},
        {"malformed", R"({"a": [1, 2)", false},
        {"text after the document", R"({"a": 1} x)", false},
        {"a number too large", R"({"a": 1e999})", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const runtime::ParsedJson expected = runtime::ParseJson(c.text, "save.json");
        const runtime::ParsedJson parsed = ParseSaveDocument(c.text, "save.json");
        EXPECT_EQ(parsed.result.ok, c.accepted);
        EXPECT_EQ(parsed.result.ok, expected.result.ok);
        EXPECT_EQ(parsed.result.message, expected.result.message);
        EXPECT_EQ(parsed.value, expected.value);
        EXPECT_EQ(parsed.value.dump(), expected.value.dump());  // the same member order too
    }
}

}  // namespace
}  // namespace riposte::customizer::test
