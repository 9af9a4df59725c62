#pragma once

#include "platform/runtime/assets/asset.h"
#include "platform/runtime/math/random.h"
#include "platform/runtime/tasks/task.h"

namespace riposte::customizer {

class CharacterCustomization;

// Base of the character randomizers a customizer references (its Randomizer). Shared and
// read-only; keeps no state between calls. The base randomizes nothing.
class scrObj_Randomizer : public runtime::Asset {
public:
    // A routine that randomizes `script` through its set operations, drawing every random value
    // from the World's Random so that a seed reproduces the character. The customizer starts it
    // as its running routine and keeps this asset alive while it runs. The base completes at
    // once without a change.
    virtual runtime::Task<> randomizeAll(CharacterCustomization& script) const;

    // A normal value of standard deviation `stdDev` clamped to −1 … 1, times `scale`, plus
    // `bias` (Box–Muller on two uniform draws u1, u2 from `random`).
    static float GenerateNormalRandom(runtime::Random& random, float stdDev, float scale,
                                      float bias);
    // The same from given uniform values in [0, 1]: z = sqrt(−2 · ln(1 − u1)) · sin(2π(1 − u2))
    // · stdDev, clamped, then scaled and biased. u1 = 1 (which a uniform draw can give) counts as
    // the largest radius a float keeps finite, so the result is always a finite number.
    static float NormalFromUniforms(float u1, float u2, float stdDev, float scale, float bias);
};

}  // namespace riposte::customizer
