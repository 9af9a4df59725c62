#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/scene/component.h"
#include "platform/runtime/serialization/field_visitor.h"

namespace riposte::app {

// Fixes the app's target frame rate at start-up, then sets the screen's rendering resolution
// every frame to the reference resolution times a scale that moves smoothly towards a target
// chosen from the device's graphics memory: minScaleFactor with none, maxScaleFactor with
// REFERENCE_GRAPHICS_MEMORY_MB or more.
class DynamicResolutionScaler : public runtime::Component {
public:
    // The graphics memory (in megabytes) that earns the full scale; less earns a share of it.
    static constexpr int REFERENCE_GRAPHICS_MEMORY_MB = 4096;

    // Frame rate requested at start-up (60 by default).
    int TargetFPS() const { return targetFPS; }
    void SetTargetFPS(int fps) { targetFPS = fps; }
    // Lowest and highest scale (0.5 and 1 by default).
    float MinScaleFactor() const { return minScaleFactor; }
    void SetMinScaleFactor(float scale) { minScaleFactor = scale; }
    float MaxScaleFactor() const { return maxScaleFactor; }
    void SetMaxScaleFactor(float scale) { maxScaleFactor = scale; }
    // Fraction of the remaining gap to the target closed per second of game time (0.1).
    float ScaleFactorChangeRate() const { return scaleFactorChangeRate; }
    void SetScaleFactorChangeRate(float rate) { scaleFactorChangeRate = rate; }
    // Resolution at scale 1, in pixels ((1920, 1080) by default).
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution) { referenceResolution = resolution; }
    // The scale in use (1 at first); changed once per frame.
    float CurrentScaleFactor() const { return currentScaleFactor; }

    // The graphics-memory fraction m that picks the target scale: the device's graphics memory
    // over REFERENCE_GRAPHICS_MEMORY_MB, clamped to [0, 1].
    float GraphicsMemoryFraction() const;

    // The serialized fields, in order: targetFPS, minScaleFactor, maxScaleFactor,
    // scaleFactorChangeRate, referenceResolution.
    void Fields(runtime::FieldVisitor& visitor);

protected:
    // Sets the application's target frame rate to targetFPS.
    void Start() override;
    // Moves the scale towards its target and requests the scaled resolution, full screen; the
    // request is made every frame, also when the size has not changed.
    void Update() override;

private:
    int targetFPS = 60;
    float minScaleFactor = 0.5f;
    float maxScaleFactor = 1.0f;
    float scaleFactorChangeRate = 0.1f;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float currentScaleFactor = 1.0f;
};

}  // namespace riposte::app
