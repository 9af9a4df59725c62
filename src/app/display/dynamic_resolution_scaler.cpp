/*
 * Matches the rendering resolution to the device's graphics memory. Each update computes a target
 * scale, moves currentScaleFactor part of the way there and requests the resulting size, so the
 * scale carries over between frames. The frame rate is applied only in Start.
 */
#include "app/display/dynamic_resolution_scaler.h"

#include <algorithm>

#include "platform/runtime/math/rounding.h"
#include "platform/runtime/world/world.h"

namespace riposte::app {

void DynamicResolutionScaler::Fields(runtime::FieldVisitor& visitor) {
    visitor.Visit("targetFPS", targetFPS);
    visitor.Visit("minScaleFactor", minScaleFactor);
    visitor.Visit("maxScaleFactor", maxScaleFactor);
    visitor.Visit("scaleFactorChangeRate", scaleFactorChangeRate);
    visitor.Visit("referenceResolution", referenceResolution);
}

float DynamicResolutionScaler::GraphicsMemoryFraction() const {
    const float memory = static_cast<float>(GetWorld().GetSystemInfo().GraphicsMemorySize());
    // For example, 2048 MB gives 0.5, which with the default limits makes a target scale of 0.75.
    return std::clamp(memory / static_cast<float>(REFERENCE_GRAPHICS_MEMORY_MB), 0.0f, 1.0f);
}

void DynamicResolutionScaler::Start() { GetWorld().Application().SetTargetFrameRate(targetFPS); }

void DynamicResolutionScaler::Update() {
    runtime::World& world = GetWorld();
    const float target =
        minScaleFactor + (maxScaleFactor - minScaleFactor) * GraphicsMemoryFraction();
    // A long stall (k clamped to 1) closes the whole gap at once.
    const float k = std::clamp(scaleFactorChangeRate * world.GetTime().DeltaTime(), 0.0f, 1.0f);
    // With the default rate and a 0.02 s frame, k is 0.002, so a scale of 1 heading for 0.75
    // becomes 0.9995 and the request 1919 by 1079.
    currentScaleFactor += k * (target - currentScaleFactor);
    const int width = runtime::RoundToInt(referenceResolution.x * currentScaleFactor);
    const int height = runtime::RoundToInt(referenceResolution.y * currentScaleFactor);
    world.GetScreen().SetResolution(width, height, true);
}

}  // namespace riposte::app
