/*
 * Wraps angles and finds the shortest turn between them, both through Repeat.
 */
#include "platform/runtime/math/angles.h"

#include <algorithm>
#include <cmath>

namespace riposte::runtime {

float Repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float WrapAngle(float degrees) {
    const float wrapped = Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

}  // namespace riposte::runtime
