#pragma once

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

    // A negative time scale is clamped to 0 (time never runs backwards).
    void SetTimeScale(float scale) { m_TimeScale = scale > 0.0f ? scale : 0.0f; }
    // Non-positive steps are refused and the previous step kept.
    void SetFixedDeltaTime(float seconds) {
        if (seconds > 0.0f) m_FixedDeltaTime = seconds;
    }

    // Starts a frame of `unscaledSeconds` real time. Called by World::Step only.
    void BeginFrame(float unscaledSeconds);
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
