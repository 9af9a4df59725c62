#pragma once

#include <vector>

#include "platform/runtime/scene/component.h"

namespace riposte::framework {

// The World's time-scale service (a framework service, see FrameworkServices): layered
// requests to run the game at another speed for a while (a hit pause slows it to 0.05 for
// 0.1 s). While requests run, the World's time scale is that of the running request on the
// highest layer; when none runs any more, the scale in force before the first one is restored.
//
// Delays and durations count unscaled time, so a pause ends on time however much it slows the
// game. The scale is applied when a request is made and in every Update; like any time-scale
// change it shapes the game time of the frames that follow.
class TimeScaleLayers : public runtime::Component {
public:
    // Sets the time scale to `scale` for `duration` seconds, starting `delay` seconds from now,
    // on `layer`; replaces any earlier request on that layer. A duration of 0 or less only
    // clears the layer. A negative scale runs as 0; a NaN or infinite one is an
    // ArgumentOutOfRangeError and changes nothing.
    void SetTimeScale(float scale, float duration, float delay, int layer);
    // Drops the request on `layer`, running or not.
    void Clear(int layer);

    // True while a request on `layer` has started and not ended.
    bool IsRunning(int layer) const;

protected:
    void Update() override { Apply(); }
    // Drops every request and restores the scale in force before them (also when the object
    // is destroyed).
    void OnDisable() override;

private:
    struct Request {
        int layer;
        float scale;
        double start;  // unscaled time
        double end;
    };

    // Forgets ended requests and sets the time scale of the highest running one, or restores.
    void Apply();
    double Now() const;

    std::vector<Request> m_Requests;
    bool m_IsScaling = false;
    float m_RestoreScale = 1.0f;
};

}  // namespace riposte::framework
