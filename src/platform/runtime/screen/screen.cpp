/*
 * Validates and stores display size and density, and maps pixels to screen fractions.
 */
#include "platform/runtime/screen/screen.h"

#include <cmath>

#include "platform/runtime/core/errors.h"

namespace riposte::runtime {

glm::vec2 Screen::Size() const {
    return {static_cast<float>(m_Width), static_cast<float>(m_Height)};
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw ArgumentError("Screen::SetSize: width and height must be positive");
    }
    m_Width = width;
    m_Height = height;
}

void Screen::SetDpi(float dpi) {
    // NaN compares false with everything, so the sign test alone would let it through.
    if (!std::isfinite(dpi) || dpi <= 0.0f) {
        throw ArgumentError("Screen::SetDpi: the density must be positive");
    }
    m_Dpi = dpi;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Recorded before the size check: a 0 x 720 request is counted but leaves the resolution
    // alone.
    m_LastRequest = {width, height, fullScreen};
    ++m_RequestCount;
    if (width <= 0 || height <= 0) return;
    m_Width = width;
    m_Height = height;
    m_FullScreen = fullScreen;
}

// Both setters keep the sides positive, so the division is defined: x 960 of 1920 gives 0.5.
glm::vec2 Screen::ScreenToViewportPoint(glm::vec2 pixels) const { return pixels / Size(); }

}  // namespace riposte::runtime
