/*
 * Covers the two halves of input processors: parsing their text into a list, and applying single
 * processors to a value. ParseInputProcessors returns the processors it could build together with
 * an error message for each entry it dropped, so one bad entry does not discard the others.
 * Scaling and inverting both end up as a Multiply, which lets the tests compare parsed lists with
 * expected ones by value. Apply takes the screen size and frame time from a context, so that part
 * needs no World.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/input/input_processor.h"
#include "touch_camera_text.h"
#include "vec2_print.h"

namespace riposte::runtime {
namespace {

using Processors = std::vector<InputProcessor>;

// Built once before the tests run, and used both as a table row and for the length check.
const std::string TOUCH_CAMERA_TEXT = test::TouchCameraProcessorText();

InputProcessor Multiply(float x, float y) { return InputProcessor::Multiply({x, y}); }

// Parameters left out take defaults: inversion flags count as true and scale factors as 1, so
// "invertVector2(invertX=false)" gives (1, -1). Names and booleans ignore case, and blanks around
// tokens are skipped. Number processors act on x and leave y at 1, so "scale(factor=4)" becomes
// (4, 1).
TEST(InputProcessorParse, ValidTextGivesItsProcessorsInOrder) {
    const InputProcessor screen = InputProcessor::DivideScreenSize();
    const InputProcessor delta = InputProcessor::DivideDeltaTime();
    const struct {
        std::string text;
        InputValueType type;
        Processors expected;
    } cases[] = {
        {"", InputValueType::Vector2, {}},
        {" \r\n ", InputValueType::Vector2, {}},
        {"invertVector2", InputValueType::Vector2, {Multiply(-1, -1)}},
        {"invertVector2()", InputValueType::Vector2, {Multiply(-1, -1)}},
        {"invertVector2(invertX=true,invertY=false)", InputValueType::Vector2, {Multiply(-1, 1)}},
        {"invertVector2(invertX=false)", InputValueType::Vector2, {Multiply(1, -1)}},
        {"INVERTVECTOR2(INVERTY=False)", InputValueType::Vector2, {Multiply(-1, 1)}},
        {"scaleVector2(x=2,y=0.5)", InputValueType::Vector2, {Multiply(2, 0.5f)}},
        {"scaleVector2(y=3)", InputValueType::Vector2, {Multiply(1, 3)}},
        {" scaleVector2 ( x = -1.5 ,\ty = 2e1 ) ", InputValueType::Vector2, {Multiply(-1.5f, 20)}},
        {"divideScreenSize,divideDeltaTime", InputValueType::Vector2, {screen, delta}},
        {TOUCH_CAMERA_TEXT,
         InputValueType::Vector2,
         {Multiply(1, -1), Multiply(3, 3), screen, delta}},
        {"invert", InputValueType::Float, {Multiply(-1, 1)}},
        {"scale(factor=4),divideDeltaTime", InputValueType::Float, {Multiply(4, 1), delta}},
        {"invert", InputValueType::Button, {Multiply(-1, 1)}},
    };
    for (const auto& c : cases) {
        const InputProcessorParseResult result = ParseInputProcessors(c.text, c.type);
        EXPECT_EQ(result.m_Processors, c.expected) << c.text;
        // The streamed front() is evaluated only when the check fails, that is, when there is an
        // error to show. It does not run on an empty list.
        EXPECT_TRUE(result.m_Errors.empty()) << c.text << ": " << result.m_Errors.front();
    }
    // The length pins the exact separators: the four entries take 41 + 21 + 16 + 15 = 93
    // characters, and three separators of 29 add 87.
    EXPECT_EQ(TOUCH_CAMERA_TEXT.size(), 180u);
}

// A number must fill the whole parameter and be finite, so "2y" and "inf" are refused. Processors
// are also tied to a kind of value: "invert" works on numbers, "divideScreenSize" on vectors. An
// unclosed parenthesis takes in the rest of the text, so the last row keeps nothing and reports
// one error instead of two.
TEST(InputProcessorParse, BadEntriesAreReportedAndLeftOut) {
    const struct {
        std::string_view text;
        InputValueType type;
        Processors kept;
        // Part of the expected message, searched for as a substring.
        std::string_view error;
    } cases[] = {
        {"normalize", InputValueType::Vector2, {}, "\"normalize\": unknown processor"},
        {"scaleVector2(x=2", InputValueType::Vector2, {}, "\"scaleVector2(x=2\": malformed text"},
        {"scaleVector2(x=2))", InputValueType::Vector2, {}, "malformed text"},
        {"scaleVector2(x)", InputValueType::Vector2, {}, "malformed text"},
        {"scaleVector2)", InputValueType::Vector2, {}, "malformed text"},
        {"scale Vector2", InputValueType::Vector2, {}, "malformed text"},
        {"(x=1)", InputValueType::Vector2, {}, "malformed text"},
        {"scaleVector2(x=abc)", InputValueType::Vector2, {}, "parameter \"x\" needs a number"},
        {"scaleVector2(x=2y)", InputValueType::Vector2, {}, "parameter \"x\" needs a number"},
        {"scaleVector2(x=inf)", InputValueType::Vector2, {}, "parameter \"x\" needs a number"},
        {"scaleVector2(x=)", InputValueType::Vector2, {}, "parameter \"x\" needs a number"},
        {"invertVector2(invertX=1)", InputValueType::Vector2, {}, "needs true or false"},
        {"scaleVector2(z=1)", InputValueType::Vector2, {}, "unknown parameter \"z\""},
        {"divideScreenSize(x=1)", InputValueType::Vector2, {}, "unknown parameter \"x\""},
        {"scaleVector2(x=1,)", InputValueType::Vector2, {}, "malformed text"},
        {"invert", InputValueType::Vector2, {}, "applies to numbers only"},
        {"divideScreenSize", InputValueType::Float, {}, "applies to vectors only"},
        {"scaleVector2(x=2,y=2)", InputValueType::Button, {}, "applies to vectors only"},
        {"foo,scaleVector2(x=2,y=2)", InputValueType::Vector2, {Multiply(2, 2)}, "\"foo\""},
        {"divideScreenSize,,divideDeltaTime",
         InputValueType::Vector2,
         {InputProcessor::DivideScreenSize(), InputProcessor::DivideDeltaTime()},
         "empty entry"},
        {"divideDeltaTime,",
         InputValueType::Vector2,
         {InputProcessor::DivideDeltaTime()},
         "empty entry"},
        {"scaleVector2(x=2,divideDeltaTime", InputValueType::Vector2, {}, "malformed text"},
    };
    for (const auto& c : cases) {
        const InputProcessorParseResult result = ParseInputProcessors(c.text, c.type);
        EXPECT_EQ(result.m_Processors, c.kept) << c.text;
        // Each row must give exactly one error, and the check guards the access to the first
        // element below.
        ASSERT_EQ(result.m_Errors.size(), 1u) << c.text;
        EXPECT_NE(result.m_Errors[0].find(c.error), std::string::npos)
            << c.text << " gave: " << result.m_Errors[0];
    }
}

// Pins the full wording, which quotes the entry with its parameters. The blank before "invert" is
// not part of the quote, and the errors come in the order of the entries.
TEST(InputProcessorParse, TheMessageNamesTheEntry) {
    const InputProcessorParseResult result =
        ParseInputProcessors("clamp(min=0), invert(x=1)", InputValueType::Float);
    EXPECT_EQ(result.m_Errors,
              (std::vector<std::string>{
                  "ignored input processor \"clamp(min=0)\": unknown processor",
                  "ignored input processor \"invert(x=1)\": unknown parameter \"x\"",
              }));
}

// The context holds the screen size and then the frame time in seconds. Worked out: 960 / 1920 =
// 0.5 and 270 / 1080 = 0.25 for the screen, 3 / 0.25 = 12 and -1 / 0.25 = -4 for the time.
TEST(InputProcessorApply, ProcessorsShapeTheValue) {
    const InputProcessorContext context{{1920, 1080}, 0.25f};
    EXPECT_EQ(Multiply(-1, 3).Apply({2, 5}, context), glm::vec2(-2, 15));
    EXPECT_EQ(InputProcessor::DivideScreenSize().Apply({960, 270}, context),
              glm::vec2(0.5f, 0.25f));
    EXPECT_EQ(InputProcessor::DivideDeltaTime().Apply({3, -1}, context), glm::vec2(12, -4));
}

// Dividing by a frame time of zero would give infinities, so the value has to pass through
// unchanged.
TEST(InputProcessorApply, DivideDeltaTimeLeavesTheValueInAZeroLengthFrame) {
    const InputProcessorContext context{{1920, 1080}, 0.0f};
    EXPECT_EQ(InputProcessor::DivideDeltaTime().Apply({3, -1}, context), glm::vec2(3, -1));
}

}  // namespace
}  // namespace riposte::runtime
