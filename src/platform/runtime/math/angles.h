#pragma once

// Scalar angle arithmetic in degrees.
namespace riposte::runtime {

// t wrapped into [0, length]: t − floor(t / length) × length, clamped to [0, length] so that
// rounding never leaves the range. length must be positive.
float Repeat(float t, float length);

// The angle in degrees brought into [0, 360); 360 itself (or a value rounding to it) gives 0.
float WrapAngle(float degrees);

// The shortest signed turn from `current` to `target` in degrees, in (−180, 180]: the difference
// wrapped by Repeat into [0, 360], less 360 when above 180.
float DeltaAngle(float current, float target);

}  // namespace riposte::runtime
