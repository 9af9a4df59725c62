#pragma once

#include <cmath>
#include <limits>

// Rounding to the nearest integer with halves going to the even neighbour (0.5 → 0, 1.5 → 2,
// 2.5 → 2), computed from floor and exact comparisons so that it does not depend on the
// floating-point rounding mode in effect.
namespace riposte::runtime {

// The nearest integral value, halves to even; the sign of a zero result follows value
// (−0.5 → −0). Infinities and NaN come back unchanged.
inline float RoundHalfToEven(float value) {
    if (!std::isfinite(value)) return value;
    const float below = std::floor(value);
    const float fraction = value - below;  // exact: value and below are less than 1 apart
    float rounded = below + 1.0f;
    if (fraction < 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) == 0.0f)) rounded = below;
    return rounded == 0.0f ? std::copysign(0.0f, value) : rounded;
}

// RoundHalfToEven as an int; values beyond the int range saturate to its ends, NaN gives 0.
inline int RoundToInt(float value) {
    const float rounded = RoundHalfToEven(value);
    if (std::isnan(rounded)) return 0;
    if (rounded >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

}  // namespace riposte::runtime
