#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace riposte::runtime {

class FieldVisitor;

// A colour of four float channels, nominally in [0, 1]; alpha defaults to opaque.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    // Serialized as {"r", "g", "b", "a"}.
    void Fields(FieldVisitor& visitor);

    // Named colours, opaque unless noted.
    static const Color WHITE;
    static const Color BLACK;
    static const Color CLEAR;  // transparent black
    static const Color RED;
    static const Color GREEN;
    static const Color BLUE;
    static const Color YELLOW;
    static const Color CYAN;
    static const Color MAGENTA;
    static const Color GRAY;  // half grey

    // Channel-wise a + (b − a) × t with t clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);

    // The channels as (r, g, b, a) and back.
    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    static Color FromVec4(const glm::vec4& value) { return {value.r, value.g, value.b, value.a}; }

    // Exact channel-wise equality.
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::RED{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::GREEN{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::BLUE{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::YELLOW{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::CYAN{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::MAGENTA{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::GRAY{0.5f, 0.5f, 0.5f, 1.0f};

// Hue, saturation and value of the colour's RGB, each in [0, 1] (standard hexcone model; hue 0
// is red, a grey has hue and saturation 0). Alpha is ignored.
void RGBToHSV(const Color& color, float& h, float& s, float& v);

// The opaque colour of hue, saturation and value in [0, 1]; hue wraps (1 is red again),
// saturation and value are clamped to [0, 1].
Color HSVToRGB(float h, float s, float v);

// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA" (the '#' optional, hex digits of either case; RGB
// forms are opaque). Returns false and leaves `color` untouched on any other text.
bool ParseHtmlColor(std::string_view text, Color& color);

// Upper-case "RRGGBB" / "RRGGBBAA" without '#', each channel clamped to [0, 1] and rounded to
// the nearest of 0..255 (halves to even).
std::string ToHexRGB(const Color& color);
std::string ToHexRGBA(const Color& color);

}  // namespace riposte::runtime
