#pragma once

#include "platform/framework/cameras/camera_shot_system.h"

namespace riposte::framework {

// The zoom of a shot: a level from 0 (closest) to 1 (farthest) that the shot's distance scales
// by, and a smoothed level that follows it. Each shot update moves the smoothed level towards
// the level with a critically damped step of SmoothTime() milliseconds on the camera's clock.
class ZoomSystem : public CameraShotSystem {
public:
    // The key of zoom systems in a shot.
    static constexpr int ID = 2;
    // Milliseconds the smoothed level takes to catch up, roughly; scripts usually set their own.
    static constexpr float DEFAULT_SMOOTH_TIME = 100.0f;
    // Milliseconds per second of the smoothing time.
    static constexpr float MILLISECONDS = 1000.0f;

    // ZoomSystem::ID.
    int Id() const override { return ID; }

    // The level asked for; 1 (the shot's full distance) by default. Set as given: callers
    // keep it within their own limits.
    float Level() const { return m_Level; }
    void SetLevel(float level) { m_Level = level; }
    // The level the shot shows this frame.
    float SmoothLevel() const { return m_SmoothLevel; }

    // In milliseconds; a negative smoothing time counts as zero (no smoothing).
    float SmoothTime() const { return m_SmoothTime; }
    void SetSmoothTime(float seconds) { m_SmoothTime = seconds < 0.0f ? 0.0f : seconds; }

    // Enabling jumps the smoothed level to the level; each update then follows it.
    void OnEnable(CameraShot& shot, ShotCamera& camera) override;
    void OnUpdate(CameraShot& shot) override;

private:
    float m_Level = 1.0f;
    float m_SmoothLevel = 1.0f;
    float m_Velocity = 0.0f;
    float m_SmoothTime = DEFAULT_SMOOTH_TIME;
};

}  // namespace riposte::framework
