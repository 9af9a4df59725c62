/*
 * Checks how a text measures itself: line count, preferred width and preferred height. Each test
 * builds a label in a 100 × 100 rectangle and compares the results with sizes worked out from a
 * fixed advance per character. Heights come from wrapping at a given width, or at the rectangle's
 * own when none is given, while the preferred width ignores wrapping.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/ui/text.h"
#include "ui_fixture.h"

namespace riposte::runtime::test {
namespace {

class TextTest : public UiTest {
protected:
    // Font size 20: every character advances 10 units; a line is 20 high.
    Text& MakeText(const std::string& content) {
        Text& text = AddRect("Label", {0, 0}, {100, 100}).GetSceneObject().AddComponent<Text>();
        text.SetFontSize(20);
        text.SetText(content);
        return text;
    }
};

struct WrapCase {
    const char* name;
    const char* text;
    float width;
    int lines;
};

class TextWrapTest : public TextTest, public ::testing::WithParamInterface<WrapCase> {};

// At width 50, "aa bb cc dd ee" breaks into "aa bb", "cc dd" and "ee". A word too long for a line
// is cut, and a line takes at least one character, so "abc" at width 1 still ends after three
// lines. Empty text has no lines and no height.
TEST_P(TextWrapTest, WrapsGreedilyAtSpaces) {
    const WrapCase& c = GetParam();
    const Text& text = MakeText(c.text);
    EXPECT_EQ(text.GetLineCount(c.width), c.lines);
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(c.width), 20.0f * static_cast<float>(c.lines));
}

// Widths are in units of 10 (one character).
INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapTest,
    ::testing::Values(WrapCase{"Empty", "", 100, 0}, WrapCase{"ShortFits", "hello world", 200, 1},
                      WrapCase{"ExactFit", "hello world", 110, 1},
                      WrapCase{"OneCharacterShort", "hello world", 109, 2},
                      WrapCase{"SeveralWordsPerLine", "aa bb cc dd ee", 50, 3},
                      WrapCase{"LongWordIsCut", "abcdefghij", 40, 3},
                      WrapCase{"LongWordAfterAShortOne", "ab abcdefgh", 40, 3},
                      WrapCase{"NewLinesKeepEmptyLines", "a\n\nb\n", 100, 4},
                      WrapCase{"NarrowerThanOneCharacter", "abc", 1, 3},
                      WrapCase{"InfiniteWidthNeverWraps", "aa bb cc", INFINITY, 1},
                      WrapCase{"CodePointsNotBytes", "\xC3\xA9\xC3\xA9\xC3\xA9 \xC3\xA9", 50, 1}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// "three" gives 5 × 10 = 50, and the empty line after it adds nothing. The long text counts its
// space: 121 × 10 = 1210.
TEST_F(TextTest, PreferredWidthIsTheWidestUnwrappedLine) {
    EXPECT_FLOAT_EQ(MakeText("hi").GetPreferredWidth(), 20);
    EXPECT_FLOAT_EQ(MakeText("one\nthree\n").GetPreferredWidth(), 50);
    EXPECT_FLOAT_EQ(MakeText("").GetPreferredWidth(), 0);
    // A long text prefers its whole length on one line, however narrow its rectangle.
    EXPECT_FLOAT_EQ(MakeText(std::string(60, 'x') + " " + std::string(60, 'y')).GetPreferredWidth(),
                    1210);
}

TEST_F(TextTest, PreferredHeightWrapsWithinTheRectangleAndFollowsLineSpacing) {
    Text& text = MakeText("aa bb cc dd ee");
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 40);  // 100 wide: "aa bb cc" and "dd ee"
    // Spacing scales the line height: 2 × 20 × 1.5 = 60.
    text.SetLineSpacing(1.5f);
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 60);
    text.SetFontSize(10);
    EXPECT_FLOAT_EQ(text.GetPreferredHeight(), 15);  // 20 characters fit on a line
}

TEST_F(TextTest, SizesMustBeNonNegativeAndFinite) {
    Text& text = MakeText("x");
    EXPECT_THROW(text.SetFontSize(-1), ArgumentError);
    EXPECT_THROW(text.SetLineSpacing(NAN), ArgumentError);
    // Zero is within the allowed range and must measure as 0, even when wrapping at a width.
    text.SetFontSize(0);
    EXPECT_EQ(text.GetPreferredWidth(), 0);
    EXPECT_EQ(text.GetPreferredHeight(5), 0);
}

}  // namespace
}  // namespace riposte::runtime::test
