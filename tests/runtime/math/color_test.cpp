/*
 * Pins the colour type from its defaults through blending, HSV conversion, hex text and JSON.
 * Conversions are checked in both directions: HSV values from a table feed the inverse directly,
 * and hex and JSON text is read back into a colour. Exact equality is used where the floats must
 * survive unchanged, and a channelwise tolerance where arithmetic may round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

#include "platform/runtime/math/color.h"
#include "platform/runtime/serialization/json_reader.h"
#include "platform/runtime/serialization/json_writer.h"

namespace riposte::runtime {
namespace {

// The checks are non-fatal, so one failing colour reports all the channels that are off.
void ExpectColorNear(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(Color, DefaultsAndConversions) {
    // The three-value form leaves alpha at its default of 1, which is what makes it equal to RED.
    EXPECT_EQ((Color{1.0f, 0.0f, 0.0f}), Color::RED);
    EXPECT_EQ(Color{}.a, 1.0f);
    const Color color{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(Color::FromVec4(color.ToVec4()), color);
    EXPECT_EQ(color.ToVec4(), glm::vec4(0.1f, 0.2f, 0.3f, 0.4f));
}

TEST(Color, LerpBlendsEveryChannelWithClampedT) {
    EXPECT_EQ(Color::Lerp(Color::BLACK, Color::WHITE, 0.5f), Color::GRAY);
    EXPECT_EQ(Color::Lerp(Color::BLACK, Color::WHITE, 2.0f), Color::WHITE);
    // Alpha is blended like the other channels: a quarter of the way from 0 to 1 gives 0.25 for
    // both red and alpha.
    ExpectColorNear(Color::Lerp(Color::CLEAR, Color::RED, 0.25f), {0.25f, 0.0f, 0.0f, 0.25f});
}

TEST(Color, HsvOfKnownColoursAndBack) {
    const struct {
        Color color;
        float h, s, v;
    } cases[] = {
        {Color::RED, 0.0f, 1.0f, 1.0f},
        {Color::YELLOW, 1.0f / 6.0f, 1.0f, 1.0f},
        {Color::GREEN, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::CYAN, 0.5f, 1.0f, 1.0f},
        {Color::BLUE, 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::MAGENTA, 5.0f / 6.0f, 1.0f, 1.0f},
        {{1.0f, 0.0f, 0.5f}, 11.0f / 12.0f, 1.0f, 1.0f},
        {{0.5f, 0.25f, 0.25f}, 0.0f, 0.5f, 0.5f},
        {Color::GRAY, 0.0f, 0.0f, 0.5f},
        {Color::BLACK, 0.0f, 0.0f, 0.0f},
    };
    // The row {1, 0, 0.5} has a raw hue of (0 − 0.5) / 6 = −1/12, which has to come back as 11/12.
    // Greys and black have no hue and read as 0.
    for (const auto& c : cases) {
        // −1 lies outside the range of results, so an output left unwritten fails the checks.
        float h = -1.0f, s = -1.0f, v = -1.0f;
        RGBToHSV(c.color, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.color.r << ", " << c.color.g << ", " << c.color.b;
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        // The inverse gets the table's values, not the computed ones, so errors in the two
        // directions cannot cancel out.
        ExpectColorNear(HSVToRGB(c.h, c.s, c.v), c.color);
    }
}

TEST(Color, HsvRoundTripsAcrossTheHueCircle) {
    // Hue stops at 39/40 because 1 is the same hue as 0 and would not compare equal. Saturation
    // and value stay above 0, since a grey or black colour cannot give its hue back.
    for (int step = 0; step < 40; ++step) {
        const float hue = static_cast<float>(step) / 40.0f;
        for (const float saturation : {0.25f, 0.6f, 1.0f}) {
            for (const float value : {0.3f, 1.0f}) {
                float h = 0.0f, s = 0.0f, v = 0.0f;
                RGBToHSV(HSVToRGB(hue, saturation, value), h, s, v);
                EXPECT_NEAR(h, hue, 1e-5f) << hue;
                EXPECT_NEAR(s, saturation, 1e-5f);
                EXPECT_NEAR(v, value, 1e-5f);
            }
        }
    }
}

TEST(Color, HsvToRgbWrapsHueAndClampsTheRest) {
    ExpectColorNear(HSVToRGB(1.0f, 1.0f, 1.0f), Color::RED);
    // In float, −1e-9 + 1 rounds to exactly 1, so a wrapped hue can land on the end of the circle
    // and still has to give red.
    ExpectColorNear(HSVToRGB(-1e-9f, 1.0f, 1.0f), Color::RED);
    ExpectColorNear(HSVToRGB(1.0f / 3.0f + 2.0f, 1.0f, 1.0f), Color::GREEN);
    // Saturation 3 and value 2 both clamp to 1.
    ExpectColorNear(HSVToRGB(0.5f, 3.0f, 2.0f), Color::CYAN);
    EXPECT_EQ(HSVToRGB(0.5f, 1.0f, 1.0f).a, 1.0f);
}

TEST(Color, ParseHtmlColorReadsTheHexForms) {
    const struct {
        std::string_view text;
        float r, g, b, a;
    } cases[] = {
        // channels in 0..255
        {"#FF0000", 255, 0, 0, 255},           {"00ff00", 0, 255, 0, 255},
        {"#abc", 0xAA, 0xBB, 0xCC, 255},       {"FFF", 255, 255, 255, 255},
        {"#11223344", 0x11, 0x22, 0x33, 0x44}, {"#947259", 0x94, 0x72, 0x59, 255},
    };
    for (const auto& c : cases) {
        // Starting from alpha 0 means the rows without alpha digits pass only when the parser
        // itself sets alpha to 1.
        Color color = Color::CLEAR;
        ASSERT_TRUE(ParseHtmlColor(c.text, color)) << c.text;
        // A short form doubles its digits: "a" becomes 0xAA = 170, expected as 170 / 255.
        ExpectColorNear(color, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}, 1e-7f);
    }
}

TEST(Color, ParseHtmlColorRefusesOtherTextAndKeepsTheColour) {
    for (const std::string_view text : {"", "#", "#12", "#1234", "#12345", "#1234567", "#123456789",
                                        "#GG0000", "##FFF", " #FFF", "0x1234", "red"}) {
        // Four unusual values make even a partial write by a refused parse visible.
        const Color before{0.1f, 0.2f, 0.3f, 0.4f};
        Color color = before;
        EXPECT_FALSE(ParseHtmlColor(text, color)) << text;
        EXPECT_EQ(color, before) << text;
    }
}

TEST(Color, HexTextRoundsClampsAndReadsBack) {
    EXPECT_EQ(ToHexRGB({1.0f, 0.5f, 0.0f}), "FF8000");  // 127.5 rounds to even 128
    // 0.2 × 255 = 51, which is 33 in hex.
    EXPECT_EQ(ToHexRGBA({0.0f, 0.2f, 1.0f, 0.0f}), "0033FF00");
    // 2 clamps to FF, −1 to 00, and 0.25 × 255 = 63.75 rounds to 64, which is 40 in hex.
    EXPECT_EQ(ToHexRGB({2.0f, -1.0f, 0.25f}), "FF0040");
    Color color;
    ASSERT_TRUE(ParseHtmlColor("#9A4C2E7F", color));
    EXPECT_EQ(ToHexRGBA(color), "9A4C2E7F");
}

TEST(Color, SerializesAsItsFourChannels) {
    // These fractions are exact in binary, so the text is short and the colour read back can be
    // compared without a tolerance.
    const Color tint{0.25f, 0.5f, 0.75f, 0.125f};
    const WriteResult written = WriteJson(tint);
    ASSERT_TRUE(written.ok) << written.message;
    EXPECT_EQ(JsonText(written.value),
              "{\n    \"r\": 0.25,\n    \"g\": 0.5,\n    \"b\": 0.75,\n    \"a\": 0.125\n}\n");
    Color read;
    ASSERT_TRUE(ReadJsonText(JsonText(written.value), read, "tint.json").ok);
    EXPECT_EQ(read, tint);
}

}  // namespace
}  // namespace riposte::runtime
