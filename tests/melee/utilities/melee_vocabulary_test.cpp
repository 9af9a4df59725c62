/*
 * Pins the integers behind the melee enumerations, then checks the two helpers that interpret
 * them: the phase-in-mask test and the lookup from direction to vector. The numbers are written
 * out as literals, so reordering or renumbering an enumeration fails here even though the code
 * still compiles. Phases and masks carry the same single-bit values, which is what lets one be
 * tested against the other.
 */
#include "melee/utilities/melee_vocabulary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/runtime/core/errors.h"

namespace riposte::melee {
namespace {

template <class E>
using Members = std::vector<std::pair<E, std::int32_t>>;

// Callers must name E explicitly, because the compiler cannot deduce it from a nested braced list.
template <class E>
void ExpectValues(const Members<E>& members) {
    for (const auto& [member, value] : members)
        EXPECT_EQ(static_cast<std::int32_t>(member), value);
}

TEST(MeleeVocabulary, EnumerationsHaveTheirValues) {
    ExpectValues<MeleeKey>({{MeleeKey::A, 0},
                            {MeleeKey::B, 1},
                            {MeleeKey::C, 2},
                            {MeleeKey::D, 3},
                            {MeleeKey::E, 4},
                            {MeleeKey::F, 5},
                            {MeleeKey::G, 6},
                            {MeleeKey::H, 7}});
    ExpectValues<MeleeMode>({{MeleeMode::Tap, 0}, {MeleeMode::Charge, 1}});
    ExpectValues<MeleeExecute>({{MeleeExecute::InOrder, 0}, {MeleeExecute::AnyTime, 1}});
    ExpectValues<MeleePhase>({{MeleePhase::None, 1},
                              {MeleePhase::Reaction, 2},
                              {MeleePhase::Charge, 4},
                              {MeleePhase::Anticipation, 8},
                              {MeleePhase::Strike, 16},
                              {MeleePhase::Recovery, 32}});
    // Has to mirror MeleePhase bit for bit. None is a bit of its own (1), not an empty mask of 0.
    ExpectValues<MeleePhaseMask>({{MeleePhaseMask::None, 1},
                                  {MeleePhaseMask::Reaction, 2},
                                  {MeleePhaseMask::Charge, 4},
                                  {MeleePhaseMask::Anticipation, 8},
                                  {MeleePhaseMask::Strike, 16},
                                  {MeleePhaseMask::Recovery, 32}});
    ExpectValues<MeleeDirection>({{MeleeDirection::None, 0},
                                  {MeleeDirection::Left, 1},
                                  {MeleeDirection::Right, 2},
                                  {MeleeDirection::Forward, 3},
                                  {MeleeDirection::Backwards, 4},
                                  {MeleeDirection::Upwards, 5},
                                  {MeleeDirection::Downwards, 6}});
    ExpectValues<MeleeMotion>(
        {{MeleeMotion::None, 0}, {MeleeMotion::RootMotion, 1}, {MeleeMotion::MotionWarp, 2}});
    ExpectValues<MeleeStrikers>(
        {{MeleeStrikers::All, 0}, {MeleeStrikers::None, 1}, {MeleeStrikers::ById, 2}});
}

TEST(MeleeVocabulary, PhaseIsInMaskWhenTheirBitsMeet) {
    // 8 | 16 = 24, so the mask holds exactly two phases.
    const MeleePhaseMask attack = MeleePhaseMask::Anticipation | MeleePhaseMask::Strike;
    EXPECT_EQ(static_cast<std::int32_t>(attack), 24);
    EXPECT_TRUE(IsPhaseInMask(MeleePhase::Anticipation, attack));
    EXPECT_TRUE(IsPhaseInMask(MeleePhase::Strike, attack));
    EXPECT_FALSE(IsPhaseInMask(MeleePhase::Recovery, attack));
    // None is bit 1, and 1 & 24 is 0: being in no phase does not match a mask unless the mask
    // includes None.
    EXPECT_FALSE(IsPhaseInMask(MeleePhase::None, attack));
}

TEST(MeleeVocabulary, DirectionsAreLocalAxes) {
    const std::vector<std::pair<MeleeDirection, glm::vec3>> directions{
        {MeleeDirection::None, {0, 0, 0}},       {MeleeDirection::Left, {-1, 0, 0}},
        {MeleeDirection::Right, {1, 0, 0}},      {MeleeDirection::Forward, {0, 0, 1}},
        {MeleeDirection::Backwards, {0, 0, -1}}, {MeleeDirection::Upwards, {0, 1, 0}},
        {MeleeDirection::Downwards, {0, -1, 0}}};
    // The axes are x to the right, y up and z forward; None gives the zero vector, so it is a
    // valid input and does not throw.
    for (const auto& [direction, vector] : directions) {
        EXPECT_EQ(DirectionVector(direction), vector) << static_cast<int>(direction);
    }
    // 7 is one past Downwards, the last direction.
    EXPECT_THROW(DirectionVector(static_cast<MeleeDirection>(7)), runtime::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace riposte::melee
