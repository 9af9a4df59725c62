/*
 * Validates and advances the frame clocks. The setters and BeginFrame check for finite input
 * before they write, so a throw leaves the clocks as they were. BeginFrame works out the real and
 * the scaled length first, then commits both to the deltas and running totals.
 */
#include "platform/runtime/core/time.h"

#include <cmath>
#include <string>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {
namespace {

void RequireFinite(float value, const char* what) {
    if (!std::isfinite(value)) {
        throw ArgumentOutOfRangeError(std::string("Time: ") + what + " must be finite, not " +
                                      std::to_string(value));
    }
}

}  // namespace

void Time::SetTimeScale(float scale) {
    RequireFinite(scale, "the time scale");
    m_TimeScale = scale > 0.0f ? scale : 0.0f;
}

void Time::SetFixedDeltaTime(float seconds) {
    RequireFinite(seconds, "the fixed step");
    if (seconds > 0.0f) m_FixedDeltaTime = std::fmax(seconds, MINIMUM_FIXED_DELTA_TIME);
}

void Time::BeginFrame(float unscaledSeconds) {
    RequireFinite(unscaledSeconds, "a frame's length");
    const float real = unscaledSeconds > 0.0f ? unscaledSeconds : 0.0f;
    const float scaled = real * m_TimeScale;
    // Two finite factors can still overflow a float, as 1e30 * 1e30 does, so the product needs its
    // own check.
    RequireFinite(scaled, "a frame's scaled length");
    ++m_FrameCount;
    m_UnscaledDeltaTime = real;
    m_DeltaTime = scaled;
    m_UnscaledTime += real;
    m_GameTime += m_DeltaTime;
}

std::span<const EnumName> EnumNamesOf(TimeMode) {
    static constexpr EnumName NAMES[] = {
        Named(TimeMode::Game, "Game"),
        Named(TimeMode::Unscaled, "Unscaled"),
    };
    return NAMES;
}

}  // namespace riposte::runtime
