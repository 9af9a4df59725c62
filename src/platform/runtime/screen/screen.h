#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace riposte::runtime {

// A request made through Screen::SetResolution, kept as asked.
struct ResolutionRequest {
    int m_Width = 0;
    int m_Height = 0;
    bool m_FullScreen = false;
};

// The display a World renders to. Width and height are the current rendering resolution in
// pixels; touch and pointer coordinates use the same pixels, origin at the lower-left corner,
// x to the right, y upwards. One per World; changes apply at once.
class Screen {
public:
    static constexpr int DEFAULT_WIDTH = 1920;
    static constexpr int DEFAULT_HEIGHT = 1080;
    // The baseline pixel density of phone displays.
    static constexpr float DEFAULT_DPI = 160.0f;

    // The rendering resolution in pixels.
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // (Width, Height) as floats.
    glm::vec2 Size() const;
    // Pixels per inch of the display.
    float Dpi() const { return m_Dpi; }
    // Whether the latest applied resolution request asked for full screen (true at start).
    bool FullScreen() const { return m_FullScreen; }

    // Sets the rendering resolution directly (tests, tools, a resized window); keeps the
    // full-screen flag and records no request. Non-positive sizes are an ArgumentError.
    void SetSize(int width, int height);
    // A non-positive or non-finite density is an ArgumentError.
    void SetDpi(float dpi);

    // Asks for a rendering resolution: the request is recorded as given (also when it repeats
    // the current one) and, when both sides are positive, becomes the resolution at once;
    // a request with a non-positive side changes nothing else.
    void SetResolution(int width, int height, bool fullScreen);
    // The latest SetResolution request; all zero before the first.
    const ResolutionRequest& LastResolutionRequest() const { return m_LastRequest; }
    // SetResolution calls since the World was created.
    std::int64_t ResolutionRequestCount() const { return m_RequestCount; }

    // A pixel position as a fraction of the screen: (0, 0) lower left, (1, 1) upper right.
    // Cameras cast rays through the pointer from this point.
    glm::vec2 ScreenToViewportPoint(glm::vec2 pixels) const;

private:
    int m_Width = DEFAULT_WIDTH;
    int m_Height = DEFAULT_HEIGHT;
    float m_Dpi = DEFAULT_DPI;
    bool m_FullScreen = true;
    ResolutionRequest m_LastRequest;
    std::int64_t m_RequestCount = 0;
};

}  // namespace riposte::runtime
