/*
 * Converts colours between float channels, HSV and hex text. Parsing checks the length, turns the
 * digits into integers 0..255 and divides them by 255; formatting goes the other way through
 * ToByte, and both hex forms share ToHex, differing only in the channel count. The two HSV
 * functions cut the hue circle into six sectors.
 */
#include "platform/runtime/math/color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/math/rounding.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::runtime {
namespace {

constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Channel values 0..255 of the digits: one digit per channel stands for that digit twice.
std::optional<std::array<int, 4>> ReadChannels(std::string_view digits) {
    // Relies on ParseHtmlColor having let through only 3, 6 or 8 digits, which give 3, 3 and 4
    // channels, so the index stays within the array.
    const std::size_t perChannel = digits.size() == 3 ? 1 : 2;
    const std::size_t channels = digits.size() / perChannel;
    // Alpha starts at 255 and keeps it when the text has only three channels.
    std::array<int, 4> values{0, 0, 0, 255};
    for (std::size_t channel = 0; channel < channels; ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < perChannel; ++i) {
            const std::optional<int> digit = HexDigit(digits[channel * perChannel + i]);
            if (!digit) return std::nullopt;
            value = value * 16 + *digit;
        }
        // Times 17 doubles the digit, as d * 16 + d: F gives 255 and 8 gives 136, which is 0x88.
        values[channel] = perChannel == 1 ? value * 17 : value;
    }
    return values;
}

// Clamping first keeps the result within 0..255, so both digit lookups in ToHex stay inside
// HEX_DIGITS. A channel of 0.5 gives 127.5, rounded to 128 and written as "80".
int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255.0f); }

std::string ToHex(const Color& color, std::size_t channels) {
    const std::array<int, 4> bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                   ToByte(color.a)};
    std::string text;
    text.reserve(channels * 2);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        text += HEX_DIGITS[static_cast<std::size_t>(bytes[channel] / 16)];
        text += HEX_DIGITS[static_cast<std::size_t>(bytes[channel] % 16)];
    }
    return text;
}

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return FromVec4(riposte::runtime::Lerp(from.ToVec4(), to.ToVec4(), t));
}

void RGBToHSV(const Color& color, float& h, float& s, float& v) {
    const float maximum = std::max({color.r, color.g, color.b});
    const float minimum = std::min({color.r, color.g, color.b});
    const float range = maximum - minimum;
    v = maximum;
    s = maximum > 0.0f ? range / maximum : 0.0f;
    // Greys leave here, before the divisions by range below.
    if (range <= 0.0f) {
        h = 0.0f;
        return;
    }
    // Sixths of the hue circle: red at 0, green at 2, blue at 4.
    float sixths = 0.0f;
    if (maximum == color.r) {
        sixths = (color.g - color.b) / range;
        // Reds that lean to blue come out negative and move to the end of the circle: (1, 0, 0.5)
        // gives -0.5, then 5.5 sixths, a hue of about 0.917.
        if (sixths < 0.0f) sixths += 6.0f;
    } else if (maximum == color.g) {
        sixths = 2.0f + (color.b - color.r) / range;
    } else {
        sixths = 4.0f + (color.r - color.g) / range;
    }
    h = sixths / 6.0f;
    if (h >= 1.0f) h = 0.0f;
}

Color HSVToRGB(float h, float s, float v) {
    // An infinite or NaN hue would make the fraction below NaN, and converting that to an int for
    // the switch is undefined.
    if (!std::isfinite(h)) h = 0.0f;
    s = Clamp01(s);
    v = Clamp01(v);
    const float sixths = (h - std::floor(h)) * 6.0f;
    // A hue just below 0 wraps to exactly 1 (six sixths): the end of the last sector, red.
    const float sector = std::min(std::floor(sixths), 5.0f);
    // The position within the sector. Hue -0.25 wraps to 0.75, or 4.5 sixths: sector 4 with f =
    // 0.5, which at full saturation and value gives (0.5, 0, 1).
    const float f = sixths - sector;
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (static_cast<int>(sector)) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

bool ParseHtmlColor(std::string_view text, Color& color) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8) return false;
    const std::optional<std::array<int, 4>> channels = ReadChannels(text);
    // Nothing has been written to color yet, so a bad digit anywhere leaves it as it was.
    if (!channels) return false;
    const auto unit = [](int value) { return static_cast<float>(value) / 255.0f; };
    color = {unit((*channels)[0]), unit((*channels)[1]), unit((*channels)[2]),
             unit((*channels)[3])};
    return true;
}

std::string ToHexRGB(const Color& color) { return ToHex(color, 3); }

std::string ToHexRGBA(const Color& color) { return ToHex(color, 4); }

void Color::Fields(FieldVisitor& visitor) {
    visitor.Visit("r", r);
    visitor.Visit("g", g);
    visitor.Visit("b", b);
    visitor.Visit("a", a);
}

}  // namespace riposte::runtime
