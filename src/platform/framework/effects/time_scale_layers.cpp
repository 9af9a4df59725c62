/*
 * Keeps at most one timed request per layer and derives the World's time scale from them. Requests
 * and the per-frame Update both go through Apply, which drops ended requests, picks the highest
 * running layer and writes its scale, or puts the saved scale back.
 */
#include "platform/framework/effects/time_scale_layers.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/world/world.h"

namespace riposte::framework {

double TimeScaleLayers::Now() const { return GetWorld().GetTime().UnscaledTime(); }

void TimeScaleLayers::SetTimeScale(float scale, float duration, float delay, int layer) {
    if (!std::isfinite(scale)) {
        throw runtime::ArgumentOutOfRangeError("TimeScaleLayers: the time scale must be finite");
    }
    // Runs even when the duration is 0 or less, which is how Clear works.
    std::erase_if(m_Requests, [layer](const Request& request) { return request.layer == layer; });
    if (duration > 0.0f) {
        const double start = Now() + (delay > 0.0f ? delay : 0.0f);
        m_Requests.push_back({layer, scale, start, start + duration});
    }
    Apply();
}

void TimeScaleLayers::Clear(int layer) { SetTimeScale(1.0f, 0.0f, 0.0f, layer); }

bool TimeScaleLayers::IsRunning(int layer) const {
    const double now = Now();
    return std::any_of(m_Requests.begin(), m_Requests.end(), [&](const Request& request) {
        // The end is exclusive, matching Apply, which drops a request once its end is reached.
        return request.layer == layer && request.start <= now && now < request.end;
    });
}

void TimeScaleLayers::Apply() {
    const double now = Now();
    std::erase_if(m_Requests, [now](const Request& request) { return request.end <= now; });
    const Request* top = nullptr;
    for (const Request& request : m_Requests) {
        if (request.start <= now && (top == nullptr || request.layer > top->layer)) top = &request;
    }
    runtime::Time& time = GetWorld().GetTime();
    if (top != nullptr) {
        // Saved only when scaling begins. With the game at 1, a 0.5 request joined by a 0.05 one
        // still restores 1, not 0.5.
        if (!m_IsScaling) m_RestoreScale = time.TimeScale();
        m_IsScaling = true;
        time.SetTimeScale(top->scale);
    } else if (m_IsScaling) {
        m_IsScaling = false;
        time.SetTimeScale(m_RestoreScale);
    }
}

void TimeScaleLayers::OnDisable() {
    // With no requests left, Apply takes its restoring branch.
    m_Requests.clear();
    Apply();
}

}  // namespace riposte::framework
