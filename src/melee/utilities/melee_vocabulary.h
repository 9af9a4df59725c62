#pragma once

#include <cstdint>
#include <span>

#include <glm/vec3.hpp>
#include "platform/runtime/serialization/enum_name.h"

namespace riposte::melee {

// One of eight abstract attack keys that scripting feeds into a character's input buffer.
enum class MeleeKey : std::int32_t { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7 };
// The members by name, so authored data may name them.
std::span<const runtime::EnumName> EnumNamesOf(MeleeKey);

// How a combo item is started.
enum class MeleeMode : std::int32_t {
    Tap = 0,     // by an execute input of the item's key
    Charge = 1,  // by a charge input of the key; its skill plays when the charge is released
                 // (an execute input of the same key) after at least the item's timeout
};
// The members by name, so authored data may name them.
std::span<const runtime::EnumName> EnumNamesOf(MeleeMode);

// Where a combo item may start.
enum class MeleeExecute : std::int32_t {
    InOrder = 0,  // only at its place: a root when no chain runs, or a child of the playing item
    AnyTime = 1,  // a root that may also start mid-chain, before the running item's children
};
// The members by name, so authored data may name them.
std::span<const runtime::EnumName> EnumNamesOf(MeleeExecute);

// The phase of a character's attack state machine; single bits, tested against a mask.
enum class MeleePhase : std::int32_t {
    None = 1,          // no attack: idle, or a skill past its end
    Reaction = 2,      // playing a hit reaction
    Charge = 4,        // holding a charged attack
    Anticipation = 8,  // first phase of a skill (wind-up)
    Strike = 16,       // second phase: strikers test for hits
    Recovery = 32,     // third phase: the chain may continue if the skill can be cancelled
};

// A set of phases (same members and values as MeleePhase), combined with |.
enum class MeleePhaseMask : std::int32_t {
    None = 1,
    Reaction = 2,
    Charge = 4,
    Anticipation = 8,
    Strike = 16,
    Recovery = 32,
};

// The union of two masks.
constexpr MeleePhaseMask operator|(MeleePhaseMask a, MeleePhaseMask b) {
    return static_cast<MeleePhaseMask>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// True when (phase AND mask) is greater than zero.
constexpr bool IsPhaseInMask(MeleePhase phase, MeleePhaseMask mask) {
    return (static_cast<std::int32_t>(phase) & static_cast<std::int32_t>(mask)) > 0;
}

// The direction of a skill's strike in the attacker's local frame (+X right, +Y up, +Z forward).
enum class MeleeDirection : std::int32_t {
    None = 0,
    Left = 1,
    Right = 2,
    Forward = 3,
    Backwards = 4,
    Upwards = 5,
    Downwards = 6,
};
// The members by name, so authored data may name them.
std::span<const runtime::EnumName> EnumNamesOf(MeleeDirection);

// The local vector of a direction: zero for None, else the unit axis. A value outside the
// members is an ArgumentOutOfRangeError.
glm::vec3 DirectionVector(MeleeDirection direction);

// How a skill moves its character.
enum class MeleeMotion : std::int32_t {
    None = 0,        // the animation plays without root motion
    RootMotion = 1,  // root motion moves and turns the character, each behind its own track mark
    MotionWarp = 2,  // inside the warping window character and target move to warp locations
};
// The members by name, so authored data may name them.
std::span<const runtime::EnumName> EnumNamesOf(MeleeMotion);

// Which strikers a skill uses.
enum class MeleeStrikers : std::int32_t {
    All = 0,   // every striker found
    None = 1,  // no striker: the skill never hits
    ById = 2,  // only strikers whose identifier hash equals the skill's
};
// The members by name, so authored data may name them.
std::span<const runtime::EnumName> EnumNamesOf(MeleeStrikers);

}  // namespace riposte::melee
