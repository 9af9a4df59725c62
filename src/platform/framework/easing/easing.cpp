/*
 * Turns a progress into an eased value between two ends. Easing::Get clamps the progress,
 * CurveValue maps the curve's number to a family and one of its three forms, and the result scales
 * the distance between the ends. Most families give just an in curve: the out form is its mirror
 * image, and the in-out form joins two half-size copies. The curves count on a progress within 0
 * and 1, which Get ensures.
 */
#include "platform/framework/easing/easing.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "platform/runtime/core/errors.h"

namespace riposte::framework {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double BACK = 1.70158;              // the back curves' overshoot
// Larger because in-out halves the in curve: the dip below 0 stays about 0.1, as in BackIn.
constexpr double BACK_IN_OUT = BACK * 1.525;  // the same, for the halves of back in-out
constexpr double ELASTIC = 2.0 * PI / 3.0;    // the elastic curves' angular frequency
constexpr double ELASTIC_IN_OUT = 2.0 * PI / 4.5;
constexpr double BOUNCE = 7.5625;  // the bounce parabolas' steepness
constexpr double BOUNCE_WIDTH = 2.75;

using Curve = double (*)(double);

// out(t) = 1 − in(1 − t).
double OutOf(Curve in, double t) { return 1.0 - in(1.0 - t); }

// In-out: the in curve over the first half, the out curve over the second.
double InOutOf(Curve in, double t) {
    // For QuadIn at t = 0.75 the second half gives 1 − in(0.5) / 2 = 0.875; both halves reach 0.5
    // at the middle.
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double QuadIn(double t) { return t * t; }
double CubicIn(double t) { return t * t * t; }
double QuartIn(double t) { return std::pow(t, 4); }
double QuintIn(double t) { return std::pow(t, 5); }
double SineIn(double t) { return 1.0 - std::cos(t * PI / 2.0); }
// The power alone gives 2^-10 at t = 0, not 0, so the start is set apart.
double ExpoIn(double t) { return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0); }
// Needs t no greater than 1; beyond it the root is of a negative number and gives NaN.
double CircIn(double t) { return 1.0 - std::sqrt(1.0 - t * t); }
double BackIn(double t) { return (BACK + 1.0) * t * t * t - BACK * t * t; }

double BackInOut(double t) {
    const auto in = [](double x) { return x * x * ((BACK_IN_OUT + 1.0) * x - BACK_IN_OUT); };
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double ElasticIn(double t) {
    // The ends are returned as they are: at 0 the formula would leave a small remainder, about
    // −0.0005.
    if (t == 0.0 || t == 1.0) return t;
    return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * ELASTIC);
}

double ElasticInOut(double t) {
    if (t == 0.0 || t == 1.0) return t;
    const double wave = std::sin((20.0 * t - 11.125) * ELASTIC_IN_OUT);
    // The wave is −1 at t = 0.5, so both branches give 0.5 there and the halves join.
    return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * wave) / 2.0
                   : std::pow(2.0, -20.0 * t + 10.0) * wave / 2.0 + 1.0;
}

// Four parabolic arcs, each touching 1 where the next begins.
double BounceOut(double t) {
    if (t < 1.0 / BOUNCE_WIDTH) return BOUNCE * t * t;
    const auto arc = [t](double middle, double top) {
        const double u = t - middle / BOUNCE_WIDTH;
        // As 7.5625 is 2.75 squared, this equals (2.75t − middle)² + top: t = 0.6 falls on the
        // second arc and gives 0.15² + 0.75 = 0.7725.
        return BOUNCE * u * u + top;
    };
    if (t < 2.0 / BOUNCE_WIDTH) return arc(1.5, 0.75);
    if (t < 2.5 / BOUNCE_WIDTH) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

double BounceIn(double t) { return OutOf(BounceOut, t); }

// A family of curves by its "in" curve; its out and in-out curves are built from it unless the
// family shapes its in-out curve with constants of its own.
struct Family {
    Curve in;
    Curve inOut = nullptr;
};

// In the order of Easing::Type, whose members after Linear come in threes: in, out, in-out.
constexpr Family FAMILIES[] = {
    {QuadIn},
    {CubicIn},
    {QuartIn},
    {QuintIn},
    {SineIn},
    {ExpoIn},
    {CircIn},
    {BackIn, BackInOut},
    {ElasticIn, ElasticInOut},
    {BounceIn},
};
constexpr int CURVES = 3 * static_cast<int>(std::size(FAMILIES));
// Adding a row without moving BounceInOut up by three stops the build; the order of the rows is
// not checked.
static_assert(static_cast<int>(Easing::Type::BounceInOut) == CURVES);

double CurveValue(Easing::Type type, double t) {
    const int value = static_cast<int>(type);
    if (type == Easing::Type::Linear) return t;
    // Linear, value 0, must have returned by now, or this test would reject it.
    if (value < 1 || value > CURVES) runtime::ThrowOutOfRange("Easing::Type", value);
    // BackInOut, 24, gives row 23 / 3 = 7 and form 23 % 3 = 2, the in-out.
    const Family& family = FAMILIES[(value - 1) / 3];
    switch ((value - 1) % 3) {
        case 0:
            return family.in(t);
        case 1:
            return OutOf(family.in, t);
        default:
            return family.inOut != nullptr ? family.inOut(t) : InOutOf(family.in, t);
    }
}

}  // namespace

float Easing::Get(Type type, float from, float to, float t) {
    // The negated test sends NaN, which fails every ordered comparison, to 0.
    const double progress = !(t > 0.0f) ? 0.0 : (t > 1.0f ? 1.0 : static_cast<double>(t));
    const double from64 = from;
    // QuadOut from 10 to 20 at t = 0.25 has the curve value 1 − 0.75² = 0.4375, giving 14.375.
    return static_cast<float>(from64 +
                              (static_cast<double>(to) - from64) * CurveValue(type, progress));
}

float Easing::Evaluate(Type type, float t) { return Get(type, 0.0f, 1.0f, t); }

std::span<const runtime::EnumName> EnumNamesOf(Easing::Type) {
    // Static, because the returned span only points at the array and must outlive the call.
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(Easing::Type::Linear, "Linear"),
        runtime::Named(Easing::Type::QuadIn, "QuadIn"),
        runtime::Named(Easing::Type::QuadOut, "QuadOut"),
        runtime::Named(Easing::Type::QuadInOut, "QuadInOut"),
        runtime::Named(Easing::Type::CubicIn, "CubicIn"),
        runtime::Named(Easing::Type::CubicOut, "CubicOut"),
        runtime::Named(Easing::Type::CubicInOut, "CubicInOut"),
        runtime::Named(Easing::Type::QuartIn, "QuartIn"),
        runtime::Named(Easing::Type::QuartOut, "QuartOut"),
        runtime::Named(Easing::Type::QuartInOut, "QuartInOut"),
        runtime::Named(Easing::Type::QuintIn, "QuintIn"),
        runtime::Named(Easing::Type::QuintOut, "QuintOut"),
        runtime::Named(Easing::Type::QuintInOut, "QuintInOut"),
        runtime::Named(Easing::Type::SineIn, "SineIn"),
        runtime::Named(Easing::Type::SineOut, "SineOut"),
        runtime::Named(Easing::Type::SineInOut, "SineInOut"),
        runtime::Named(Easing::Type::ExpoIn, "ExpoIn"),
        runtime::Named(Easing::Type::ExpoOut, "ExpoOut"),
        runtime::Named(Easing::Type::ExpoInOut, "ExpoInOut"),
        runtime::Named(Easing::Type::CircIn, "CircIn"),
        runtime::Named(Easing::Type::CircOut, "CircOut"),
        runtime::Named(Easing::Type::CircInOut, "CircInOut"),
        runtime::Named(Easing::Type::BackIn, "BackIn"),
        runtime::Named(Easing::Type::BackOut, "BackOut"),
        runtime::Named(Easing::Type::BackInOut, "BackInOut"),
        runtime::Named(Easing::Type::ElasticIn, "ElasticIn"),
        runtime::Named(Easing::Type::ElasticOut, "ElasticOut"),
        runtime::Named(Easing::Type::ElasticInOut, "ElasticInOut"),
        runtime::Named(Easing::Type::BounceIn, "BounceIn"),
        runtime::Named(Easing::Type::BounceOut, "BounceOut"),
        runtime::Named(Easing::Type::BounceInOut, "BounceInOut"),
    };
    return NAMES;
}

}  // namespace riposte::framework
