#include "platform/runtime/core/time.h"

namespace riposte::runtime {

void Time::BeginFrame(float unscaledSeconds) {
    const float real = unscaledSeconds > 0.0f ? unscaledSeconds : 0.0f;
    ++m_FrameCount;
    m_UnscaledDeltaTime = real;
    m_DeltaTime = real * m_TimeScale;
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
