#pragma once

#include <cstdint>
#include <span>
#include "platform/runtime/serialization/enum_name.h"

namespace riposte::framework {

// The standard easing curves, as a designer picks them for tweens, transitions and motion
// warping. Stateless.
class Easing {
public:
    // One curve; written as its integer value. After Linear the members come in threes per
    // family: in, out, in-out.
    enum class Type : std::int32_t {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadInOut = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        ExpoIn = 16,
        ExpoOut = 17,
        ExpoInOut = 18,
        CircIn = 19,
        CircOut = 20,
        CircInOut = 21,
        BackIn = 22,
        BackOut = 23,
        BackInOut = 24,
        ElasticIn = 25,
        ElasticOut = 26,
        ElasticInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };
    // The members by name, so authored data may name them.
    friend std::span<const runtime::EnumName> EnumNamesOf(Type);

    // The value of curve `type` from `from` (at t = 0) to `to` (at t = 1) at progress t,
    // clamped to [0, 1] (NaN reads 0); the back and elastic curves overshoot between the ends.
    // A type outside the members is an ArgumentOutOfRangeError.
    static float Get(Type type, float from, float to, float t);

    // The curve itself, from 0 to 1: Get(type, 0, 1, t).
    static float Evaluate(Type type, float t);
};

}  // namespace riposte::framework
