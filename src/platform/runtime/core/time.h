#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "platform/runtime/serialization/enum_name.h"

namespace riposte::runtime {

// Which clock a piece of logic reads: game time follows the time scale, unscaled time does not.
enum class TimeMode { Game = 0, Unscaled = 1 };
// The members by name, so authored data may name them.
std::span<const EnumName> EnumNamesOf(TimeMode);

// The World's clocks. Advanced once at the start of every World::Step; read-only to components.
class Time {
public:
    static constexpr float DEFAULT_FIXED_DELTA_TIME = 0.02f;
    // The shortest fixed step: a shorter one is raised to it, so a frame's fixed steps stay few.
    static constexpr float MINIMUM_FIXED_DELTA_TIME = 0.002f;
    // The catch-up rule: the most game time one frame's fixed steps may cover (or one fixed
    // step, when that is longer). A longer frame (a hitch, an app resumed after a pause, a huge
    // time scale) runs the fixed steps of this much time and drops the rest, so the physics
    // falls behind the clock instead of one frame running without end: at most
    // MAXIMUM_DELTA_TIME / MINIMUM_FIXED_DELTA_TIME + 1 fixed steps run in one frame.
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f;

    // Seconds of game time since the World was created (sum of scaled frame deltas).
    double GameTime() const { return m_GameTime; }
    // Seconds of real time since the World was created, unaffected by the time scale.
    double UnscaledTime() const { return m_UnscaledTime; }
    float DeltaTime() const { return m_DeltaTime; }
    float UnscaledDeltaTime() const { return m_UnscaledDeltaTime; }
    // During FixedUpdate, DeltaTime() reads the fixed step too.
    float FixedDeltaTime() const { return m_FixedDeltaTime; }
    // Frames started so far: 0 before the first Step, 1 during the first frame.
    std::int64_t FrameCount() const { return m_FrameCount; }
    float TimeScale() const { return m_TimeScale; }

    // The current time and delta of the given clock.
    double Now(TimeMode mode) const {
        return mode == TimeMode::Unscaled ? m_UnscaledTime : m_GameTime;
    }
    float Delta(TimeMode mode) const {
        return mode == TimeMode::Unscaled ? m_UnscaledDeltaTime : m_DeltaTime;
    }

    // A negative time scale is clamped to 0 (time never runs backwards); a NaN or infinite one
    // is an ArgumentOutOfRangeError and the scale stays.
    void SetTimeScale(float scale);
    // Non-positive steps are ignored and the previous step kept; a step shorter than
    // MINIMUM_FIXED_DELTA_TIME is raised to it; a NaN or infinite one is an
    // ArgumentOutOfRangeError.
    void SetFixedDeltaTime(float seconds);

    // Starts a frame of `unscaledSeconds` real time (negative counts as 0). NaN, infinite, or a
    // frame whose scaled length is not a finite float, is an ArgumentOutOfRangeError, before
    // anything changes. Called by World::Step only.
    void BeginFrame(float unscaledSeconds);
    // The game time the fixed steps of this frame catch up on: DeltaTime(), at most
    // MAXIMUM_DELTA_TIME or one fixed step, whichever is longer.
    float FixedCatchUp() const {
        const float most = std::fmax(MAXIMUM_DELTA_TIME, m_FixedDeltaTime);
        return m_DeltaTime < most ? m_DeltaTime : most;
    }
    // Sets what DeltaTime() reads while fixed steps run, and restores it after.
    void EnterFixedStep() {
        m_FrameDeltaTime = m_DeltaTime;
        m_DeltaTime = m_FixedDeltaTime;
    }
    void LeaveFixedStep() { m_DeltaTime = m_FrameDeltaTime; }

private:
    double m_GameTime = 0.0;
    double m_UnscaledTime = 0.0;
    float m_DeltaTime = 0.0f;
    float m_FrameDeltaTime = 0.0f;
    float m_UnscaledDeltaTime = 0.0f;
    float m_FixedDeltaTime = DEFAULT_FIXED_DELTA_TIME;
    float m_TimeScale = 1.0f;
    std::int64_t m_FrameCount = 0;
};

}  // namespace riposte::runtime
