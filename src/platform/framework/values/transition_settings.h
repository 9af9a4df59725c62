#pragma once

#include "platform/framework/easing/easing.h"
#include "platform/runtime/core/time.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::framework {

// How a designer wants a change animated: over how many seconds, along which easing curve, on
// which clock, and whether the script waits for the animation to finish. A plain value.
class TransitionSettings {
public:
    static constexpr float DEFAULT_DURATION = 0.5f;

    // The defaults: half a second, quadratic in-out, game time, waiting to complete.
    TransitionSettings() = default;
    TransitionSettings(float duration, Easing::Type easing, runtime::TimeMode timeMode,
                       bool waitToComplete)
        : m_Duration(duration),
          m_Easing(easing),
          m_Time(timeMode),
          m_WaitToComplete(waitToComplete) {}

    // Seconds the change takes; zero or less makes it instant.
    float Duration() const { return m_Duration; }
    Easing::Type EasingType() const { return m_Easing; }
    runtime::TimeMode Time() const { return m_Time; }
    // Whether the script waits until the animation has finished.
    bool WaitToComplete() const { return m_WaitToComplete; }

    // Written as {"m_Duration", "m_Easing", "m_Time", "m_WaitToComplete"}.
    void Fields(runtime::FieldVisitor& visitor) {
        visitor.Visit("m_Duration", m_Duration);
        visitor.Visit("m_Easing", m_Easing);
        visitor.Visit("m_Time", m_Time);
        visitor.Visit("m_WaitToComplete", m_WaitToComplete);
    }

private:
    float m_Duration = DEFAULT_DURATION;
    Easing::Type m_Easing = Easing::Type::QuadInOut;
    runtime::TimeMode m_Time = runtime::TimeMode::Game;
    bool m_WaitToComplete = true;
};

}  // namespace riposte::framework
