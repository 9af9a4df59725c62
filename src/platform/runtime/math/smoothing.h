#pragma once

// Critically damped smoothing.
namespace riposte::runtime {

// Smallest smoothing time accepted; shorter times are raised to it.
inline constexpr float MIN_SMOOTH_TIME = 0.0001f;

// One step of a critically damped spring from `current` towards `target`, with no speed limit.
// `velocity` carries the spring's speed between calls and is updated here. smoothTime is
// raised to MIN_SMOOTH_TIME. A step that would pass the target lands on it and stops (velocity
// 0). Float arithmetic in a fixed order, so that every build gives the same result.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace riposte::runtime
