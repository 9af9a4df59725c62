/*
 * Numbers the bone-based body modifications as 32-bit integers, from 0 for none up to 21 without
 * gaps.
 */
#pragma once

#include <cstdint>

namespace riposte::customizer {

// The bone-based body modifications a ModifyBone serves.
enum class Tailor_ModifyType : std::int32_t {
    // Every value is written out, so inserting or reordering enumerators leaves the numbers of the
    // others unchanged.
    None = 0,
    ShoulderWidth = 1,
    HeadSize = 2,
    LowerWaistSize = 3,
    MidWaistSize = 4,
    UpperWaistSize = 5,
    UpperTorsoSize = 6,
    TorsoHeight = 7,
    NeckLength = 8,
    BreastSize = 9,
    ButtSize = 10,
    ThighScale = 11,
    CalfScale = 12,
    UpperArmScale = 13,
    LowerArmScale = 14,
    NeckScale = 15,
    HipWidth = 16,
    LegsWidth = 17,
    HeightOffset = 18,
    FootRotation = 19,
    BallRotation = 20,
    Height = 21,
};

}  // namespace riposte::customizer
