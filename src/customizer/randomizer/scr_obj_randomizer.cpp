/*
 * Provides the do-nothing randomizer and the clamped normal draw that derived randomizers build
 * on. GenerateNormalRandom takes two uniform values per call and leaves the arithmetic to
 * NormalFromUniforms, which draws nothing itself.
 */
#include "customizer/randomizer/scr_obj_randomizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace riposte::customizer {

namespace {

// 1 − u1 is kept at least this, so that ln(1 − u1) stays finite when u1 is 1.
constexpr float SMALLEST_TAIL = std::numeric_limits<float>::min();

}  // namespace

runtime::Task<> scrObj_Randomizer::randomizeAll(CharacterCustomization&) const {
    return runtime::Task<>::Completed();
}

float scrObj_Randomizer::GenerateNormalRandom(runtime::Random& random, float stdDev, float scale,
                                              float bias) {
    const float u1 = random.Value();
    const float u2 = random.Value();
    return NormalFromUniforms(u1, u2, stdDev, scale, bias);
}

float scrObj_Randomizer::NormalFromUniforms(float u1, float u2, float stdDev, float scale,
                                            float bias) {
    // With u1 = 1 the radius comes to about 13.2 instead of infinity; with u1 = 0 it is 0 and the
    // result is the bias.
    const float tail = std::max(1.0f - u1, SMALLEST_TAIL);
    const float radius = std::sqrt(-2.0f * std::log(tail));
    const float z = radius * std::sin(2.0f * std::numbers::pi_v<float> * (1.0f - u2)) * stdDev;
    // Clamping precedes scaling: z = 1.3 with scale 2 and bias 1 gives 3, not 3.6.
    return std::clamp(z, -1.0f, 1.0f) * scale + bias;
}

}  // namespace riposte::customizer
