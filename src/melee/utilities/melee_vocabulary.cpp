/*
 * Holds the data behind the melee enums: a unit vector for each strike direction and a name table
 * for each of six enums. The tables share one overload name, so code that has an enum value
 * reaches the right table by the value's type alone, as MeleeKeyName does. A new member needs its
 * entry here as well as its declaration, since nothing ties the two together.
 */
#include "melee/utilities/melee_vocabulary.h"

#include "platform/runtime/core/errors.h"

namespace riposte::melee {

glm::vec3 DirectionVector(MeleeDirection direction) {
    switch (direction) {
        case MeleeDirection::None:
            // Zero has no direction, so a caller that normalizes the result must handle None
            // first.
            return {0.0f, 0.0f, 0.0f};
        case MeleeDirection::Left:
            return {-1.0f, 0.0f, 0.0f};
        case MeleeDirection::Right:
            return {1.0f, 0.0f, 0.0f};
        case MeleeDirection::Forward:
            return {0.0f, 0.0f, 1.0f};
        case MeleeDirection::Backwards:
            return {0.0f, 0.0f, -1.0f};
        case MeleeDirection::Upwards:
            return {0.0f, 1.0f, 0.0f};
        case MeleeDirection::Downwards:
            return {0.0f, -1.0f, 0.0f};
    }
    // Reached only by a value outside the members, for instance 7 cast to the enum. The call must
    // not return, because no vector follows it.
    runtime::ThrowOutOfRange("MeleeDirection", static_cast<long long>(direction));
}

// The argument is unnamed because only its type matters: it picks the overload.
std::span<const runtime::EnumName> EnumNamesOf(MeleeKey) {
    // Static storage keeps the returned span valid after the call; a plain local array would leave
    // it dangling.
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(MeleeKey::A, "A"), runtime::Named(MeleeKey::B, "B"),
        runtime::Named(MeleeKey::C, "C"), runtime::Named(MeleeKey::D, "D"),
        runtime::Named(MeleeKey::E, "E"), runtime::Named(MeleeKey::F, "F"),
        runtime::Named(MeleeKey::G, "G"), runtime::Named(MeleeKey::H, "H"),
    };
    return NAMES;
}

std::span<const runtime::EnumName> EnumNamesOf(MeleeMode) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(MeleeMode::Tap, "Tap"),
        runtime::Named(MeleeMode::Charge, "Charge"),
    };
    return NAMES;
}

std::span<const runtime::EnumName> EnumNamesOf(MeleeExecute) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(MeleeExecute::InOrder, "InOrder"),
        runtime::Named(MeleeExecute::AnyTime, "AnyTime"),
    };
    return NAMES;
}

// These names must cover the same members as the switch in DirectionVector, so a new direction
// changes both.
std::span<const runtime::EnumName> EnumNamesOf(MeleeDirection) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(MeleeDirection::None, "None"),
        runtime::Named(MeleeDirection::Left, "Left"),
        runtime::Named(MeleeDirection::Right, "Right"),
        runtime::Named(MeleeDirection::Forward, "Forward"),
        runtime::Named(MeleeDirection::Backwards, "Backwards"),
        runtime::Named(MeleeDirection::Upwards, "Upwards"),
        runtime::Named(MeleeDirection::Downwards, "Downwards"),
    };
    return NAMES;
}

std::span<const runtime::EnumName> EnumNamesOf(MeleeMotion) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(MeleeMotion::None, "None"),
        runtime::Named(MeleeMotion::RootMotion, "RootMotion"),
        runtime::Named(MeleeMotion::MotionWarp, "MotionWarp"),
    };
    return NAMES;
}

std::span<const runtime::EnumName> EnumNamesOf(MeleeStrikers) {
    static constexpr runtime::EnumName NAMES[] = {
        runtime::Named(MeleeStrikers::All, "All"),
        runtime::Named(MeleeStrikers::None, "None"),
        runtime::Named(MeleeStrikers::ById, "ById"),
    };
    return NAMES;
}

}  // namespace riposte::melee
