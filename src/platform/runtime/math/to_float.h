#pragma once

#include <algorithm>
#include <limits>

namespace riposte::runtime {

// A double as float; beyond the float range it is the largest float of its sign, so authored
// extremes (numbers read from designer getters are doubles) cannot overflow the conversion.
// NaN stays NaN.
inline float ToFloat(double value) {
    constexpr double LARGEST = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -LARGEST, LARGEST));
}

}  // namespace riposte::runtime
