#pragma once

#include <glm/vec2.hpp>

#include "platform/runtime/scene/component.h"

namespace riposte::runtime {

// Decides the scale factor of the Canvas on its object while it is active and enabled; the
// canvas asks for it whenever it fits to the screen (see Canvas), and every setter here makes
// it fit again at once.
// - ConstantPixelSize: the factor is ScaleFactor().
// - ScaleWithScreenSize: the canvas is laid out for ReferenceResolution and scaled to the screen;
//   the factor blends the width ratio and the height ratio geometrically:
//   2^((1 − m) × log2(width / reference width) + m × log2(height / reference height)),
//   with m = MatchWidthOrHeight (0 follows the width, 1 the height).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    static constexpr glm::vec2 DEFAULT_REFERENCE_RESOLUTION{1920.0f, 1080.0f};

    ScaleMode GetUIScaleMode() const { return m_ScaleMode; }
    // A stray mode is an ArgumentOutOfRangeError.
    void SetUIScaleMode(ScaleMode mode);
    // The factor of ConstantPixelSize; non-positive or non-finite is an ArgumentError.
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float scaleFactor);
    // Both sides must be positive and finite (ArgumentError).
    glm::vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    void SetReferenceResolution(glm::vec2 resolution);
    // Clamped to [0, 1].
    float MatchWidthOrHeight() const { return m_MatchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    // The factor for a screen of `screenSize` pixels.
    float ComputeScaleFactor(glm::vec2 screenSize) const;

protected:
    // The canvas refits with (and then without) this scaler.
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefitCanvas();

    ScaleMode m_ScaleMode = ScaleMode::ConstantPixelSize;
    float m_ScaleFactor = 1.0f;
    glm::vec2 m_ReferenceResolution{DEFAULT_REFERENCE_RESOLUTION};
    float m_MatchWidthOrHeight = 0.0f;
};

}  // namespace riposte::runtime
