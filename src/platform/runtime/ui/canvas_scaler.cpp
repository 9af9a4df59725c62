/*
 * Works out the scale factor for the Canvas on the same object. Each setter stores its value and
 * then has RefitCanvas ask that canvas to fit again. The canvas calls back into ComputeScaleFactor
 * during the fit, so no computed factor is kept here.
 */
#include "platform/runtime/ui/canvas_scaler.h"

#include <cmath>

#include "platform/runtime/core/errors.h"
#include "platform/runtime/math/interpolation.h"
#include "platform/runtime/scene/scene_object.h"
#include "platform/runtime/ui/canvas.h"

namespace riposte::runtime {
namespace {

bool IsPositive(float value) { return value > 0.0f && std::isfinite(value); }

}  // namespace

void CanvasScaler::SetUIScaleMode(ScaleMode mode) {
    if (mode != ScaleMode::ConstantPixelSize && mode != ScaleMode::ScaleWithScreenSize) {
        ThrowOutOfRange("CanvasScaler::ScaleMode", static_cast<long long>(mode));
    }
    m_ScaleMode = mode;
    RefitCanvas();
}

void CanvasScaler::SetScaleFactor(float scaleFactor) {
    if (!IsPositive(scaleFactor)) {
        throw ArgumentError("CanvasScaler::SetScaleFactor: the factor must be positive and finite");
    }
    m_ScaleFactor = scaleFactor;
    RefitCanvas();
}

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    if (!IsPositive(resolution.x) || !IsPositive(resolution.y)) {
        throw ArgumentError(
            "CanvasScaler::SetReferenceResolution: both sides must be positive and finite");
    }
    m_ReferenceResolution = resolution;
    RefitCanvas();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_MatchWidthOrHeight = Clamp01(match);
    RefitCanvas();
}

float CanvasScaler::ComputeScaleFactor(glm::vec2 screenSize) const {
    if (m_ScaleMode == ScaleMode::ConstantPixelSize) return m_ScaleFactor;
    // Blending logarithms makes opposite ratios cancel: at match 0.5, double width and half height
    // give 1. A 3840 x 1080 screen against 1920 x 1080 has logs 1 and 0, so match 0.5 gives 2^0.5,
    // about 1.41.
    const float widthLog = std::log2(screenSize.x / m_ReferenceResolution.x);
    const float heightLog = std::log2(screenSize.y / m_ReferenceResolution.y);
    return std::exp2(LerpUnclamped(widthLog, heightLog, m_MatchWidthOrHeight));
}

void CanvasScaler::RefitCanvas() {
    if (!GetSceneObject().ActiveInHierarchy()) return;
    if (Canvas* canvas = GetSceneObject().GetComponent<Canvas>()) {
        if (canvas->IsActiveAndEnabled()) canvas->FitToScreen();
    }
}

void CanvasScaler::OnEnable() { RefitCanvas(); }

// The canvas falls back to its own factor only if IsActiveAndEnabled already reads false for this
// scaler when the refit runs.
void CanvasScaler::OnDisable() { RefitCanvas(); }

}  // namespace riposte::runtime
