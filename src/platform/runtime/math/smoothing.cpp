#include "platform/runtime/math/smoothing.h"

namespace riposte::runtime {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (smoothTime < MIN_SMOOTH_TIME) smoothTime = MIN_SMOOTH_TIME;
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    const float result = target + (change + temp) * e;
    // Overshoot: the step ended past the target in the direction of travel (moving down, on it
    // too).
    if ((target - current > 0.0f) == (result > target)) {
        velocity = 0.0f;
        return target;
    }
    return result;
}

}  // namespace riposte::runtime
